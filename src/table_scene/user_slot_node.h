#pragma once

#include <string>

#include "engine/scene/node.h"
#include "table_view/slot_info.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace tresk {

class Avatar;

/// One seat at the table: name, avatar, gold, thinking dots and done mark. The player's also has the level bar, and a
/// bot's the result of the match.
class UserSlotNode : public Node {
public:
    void initLayout(int position);

    /// Shows the record at once, and follows it from then on.
    void fill(SlotInfo& seat);
    bool isActive() const { return isVisible(); }
    void reset();

    /// Both count up, or down, to what the record holds.
    void updateMoney();
    void updateLevel();

    void setPlaying(bool playing);
    void setDone(bool done);
    void showResult(int units, double money);
    void hideResult();
    void setRank1(bool on);

    Vec2 getOriginalPosition() const { return home_; }
    void setOriginalPosition(Vec2 position) { home_ = position; }
    void stepAside(Vec2 offset);
    void backToOriginalPosition();
    Vec2 getPositionTextMoneyOnScreen() const;

private:
    struct Progress {
        int level = 0;
        /// The part of the level's experience that is earned, in the bar's units.
        double bar = 0;

        static Progress of(const SlotInfo& seat);
    };

    void setMoney(double money);
    void showMoney(double money);
    void countMoneyTo(double target);
    void setProgress(Progress progress);
    void stepProgressTowards(Progress target);
    void showDots(int count);
    void flashAvatar();

    RefPtr<SlotInfo> slotInfo_;
    Node* root_ = nullptr;
    Node* avatarBox_ = nullptr;
    Avatar* avatar_ = nullptr;
    Text* textMoney_ = nullptr;
    Node* dotsBox_ = nullptr;
    // Null where the layout has none
    Node* panelResult_ = nullptr;
    Text* textLevel_ = nullptr;
    Slider* levelBar_ = nullptr;

    /// Where the gold counter last came to rest.
    double shownMoney_ = 0;
    Progress progress_;
    Vec2 home_;
};

}  // namespace tresk

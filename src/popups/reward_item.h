#pragma once

#include "client/interface_popup_board.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"

namespace tresk {

/// One step of the video-reward ladder: claimed, upcoming, or current. The current one counts down to its claim, and
/// may offer a video in place of the wait.
class RewardItem : public Layout {
public:
    struct Step {
        double money = 0;
        int index = 0;
        int currentStep = 0;
        /// When the current step can be claimed.
        double availableAt = 0;
        bool skipAllowed = false;
        bool isLottery = false;
    };

    /// `tile` is a clone of one of the ladder's two templates. The ladder outlives its items.
    RewardItem(InterfacePopupBoard& ladder, const RefPtr<Node>& tile);

    /// Call it once.
    void setData(const Step& step);
    /// The server has answered this step's claim.
    void onClaimAnswered(bool paid);

private:
    void showPrize();
    void showClaimed();
    void tick();
    /// Whole seconds; 0 once the step can be claimed.
    double getRemaining() const;

    void onButtonClick(Button* button, void (RewardItem::*action)());
    void claim();
    void offerSkip();

    InterfacePopupBoard& ladder_;
    Button* videoButton_;
    Button* claimButton_;
    Step step_;
};

}  // namespace tresk

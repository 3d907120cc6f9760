#pragma once

#include <optional>

#include "client/interface_popup_board.h"
#include "client/layout_helpers.h"
#include "core/json.h"
#include "engine/ui/list_view.h"
#include "popups/lottery_show.h"

namespace tresk {

class RewardItem;

/// The video-reward ladder: a row of steps that are claimed one after another, up to the lottery box. The server keeps
/// its state; this shows it, presents each reward and counts down to the daily reset.
class VideoRewardsPopup : public InterfacePopupBoard {
public:
    /// Opens the ladder that a MessageID::VideoRewardInfoReply describes.
    static void show(Node& scene, const JsonValue& reply, int zOrder = kPopupZOrder);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void open() override;
    void close(bool now = false) override;
    void changeLanguage(Language language) override;

    /// `state` is the reply that opened the ladder, or that to a claim.
    void setData(const JsonValue& state, bool animate);

    /// The clock reads earlier than when the server told the state shown, whose times then hold the lead that the
    /// clock had.
    bool clockWasSetBack() const;
    /// Asks the server for the state once more; the answer comes to this ladder.
    void askForTheStateAgain();

private:
    void onDismissed() override;

    /// `toldAt` is the clock when the server sent `state`.
    void showState(const JsonValue& state, bool animate, double toldAt);

    void showGold();
    void showSteps(const JsonValue& state);
    void playInfoListAppearAnimation();
    /// Of the count-down to the reset.
    void tick();

    /// Null when no step is the current one.
    RewardItem* getCurrentItem() const;
    void onClaimReply(const JsonValue& reply);
    void onSkipReply(const JsonValue& reply);
    void finishClaim();
    void followUpStep(bool skippedWait);

    ListView* list_ = nullptr;
    LayoutTemplates templates_;
    std::optional<LotteryShow> lottery_;

    double resetTime_ = 0;
    int currentStep_ = -1;
    int rewardLevel_ = 0;
    /// The clock when the server sent the state shown.
    double toldAt_ = 0;
    bool askedAgain_ = false;
    /// The reply to the last claim that was paid, and the clock when it came.
    JsonValue claim_;
    double claimToldAt_ = 0;
    /// A reward is being presented, and the ladder cannot be left.
    bool busy_ = false;
};

}  // namespace tresk

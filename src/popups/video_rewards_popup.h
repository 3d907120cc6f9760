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

private:
    void onDismissed() override;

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
    /// The reply to the last claim that was paid.
    JsonValue claim_;
    /// A reward is being presented, and the ladder cannot be left.
    bool busy_ = false;
};

}  // namespace tresk

#pragma once

#include <map>

#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "popups/video_rewards_popup.h"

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
    static RefPtr<RewardItem> createRewardItem(VideoRewardsPopup& ladder, const RefPtr<Node>& tile);
    explicit RewardItem(VideoRewardsPopup& ladder) : ladder_(ladder) {}

    /// Call it once.
    void setData(const Step& step);
    /// The server has answered this step's claim.
    void onClaimAnswered(bool paid);

private:
    /// By step. Later steps keep the icon of their template.
    static const std::map<int, std::string_view> _mapRewardImages;

    void initButtons();
    void showPrize();
    void showClaimed();
    void tick();
    /// Whole seconds; 0 once the step can be claimed.
    double getRemaining() const;

    void onButtonClick(Button* button, void (RewardItem::*action)());
    void claim();
    void offerSkip();

    VideoRewardsPopup& ladder_;
    Button* videoButton_ = nullptr;
    Button* claimButton_ = nullptr;
    Step step_;
};

}  // namespace tresk

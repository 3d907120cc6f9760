#pragma once

#include <functional>

#include "bridge/prelude.h"
#include "engine/ui/button.h"

namespace tresk {

/// The ladder's last step: a gift box drops in in place of the ladder, waits to be opened, and gives up its prize.
class LotteryShow {
public:
    /// `root` holds "PanelLotteryAnim" and "PanelRewardInfo", and must live as long as this does.
    explicit LotteryShow(Node& root);
    LotteryShow(const LotteryShow&) = delete;
    LotteryShow& operator=(const LotteryShow&) = delete;

    /// `onEnd` runs when the ladder comes back.
    void playLotteryShowAnimation(double prize, std::function<void()> onEnd);
    void changeLanguage();

private:
    void wrapPrize(double prize);
    void dropBox();
    void awaitOpening();
    void playLotteryOpenAnimation();
    void revealPrize();
    void finish();

    Node* ladderPanel_;
    Node* stage_;
    ImageView* box_;
    Node* prize_;
    Button* openButton_;
    Vec2 boxPlace_;
    Vec2 prizePlace_;
    std::function<void()> onEnd_;
};

}  // namespace tresk

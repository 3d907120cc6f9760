/*
 * Makes the popups around gold and rewards, which come back tagged but not attached; the caller
 * has to place them and to expect null when init fails.
 */
#include "app/boards/make_board.h"
#include "popups/get_money_to_play_popup.h"
#include "popups/reward_popup.h"
#include "popups/video_rewards_popup.h"

namespace tresk::BoardManager {

RefPtr<RewardPopup> createRewardPopup() {
    return makeBoard<RewardPopup>(BoardID::RewardPopup);
}

RefPtr<GetMoneyToPlayPopup> createGetMoneyToPlayPopupBoard() {
    return makeBoard<GetMoneyToPlayPopup>(BoardID::GetMoneyToPlayPopup);
}

RefPtr<VideoRewardsPopup> createVideoRewardsPopup() {
    return makeBoard<VideoRewardsPopup>(BoardID::VideoRewardsPopup);
}

}  // namespace tresk::BoardManager

/*
 * Makes the game's boards and popups, each tagged with the number of its BoardID. The create
 * functions hold no logic of their own: each picks a class and an id, leaves the work to makeBoard
 * and passes on its null when init has failed. Nothing is cached or attached by them, so placing
 * the board is up to the caller. showRatingPopup goes further, as it also fills the popup it makes
 * and attaches it to a parent.
 */
#include "client/board_manager.h"
#include "client/game_utils.h"
#include "client/notify_popup.h"
#include "client/yes_no_confirm_popup.h"
#include "lobby/leaderboard_popup.h"
#include "lobby/lobby_info_user_board.h"
#include "lobby/lobby_setting_board.h"
#include "lobby/lobby_shop_table_board.h"
#include "lobby/lobby_ticket_flight_board.h"
#include "popups/change_avatar_popup.h"
#include "popups/game_center_popup.h"
#include "popups/get_money_to_play_popup.h"
#include "popups/mailbox_content_popup.h"
#include "popups/mailbox_popup.h"
#include "popups/news_popup.h"
#include "popups/rating_popup.h"
#include "popups/rating_popup_thank.h"
#include "popups/reward_popup.h"
#include "popups/suggest_update_popup.h"
#include "popups/video_rewards_popup.h"
#include "table_scene/continue_to_play_confirm_popup.h"

namespace tresk {
namespace {

/// Null when the popup's init() fails.
template <class Popup>
RefPtr<Popup> makeBoard(BoardID id) {
    RefPtr<Popup> popup = create<Popup>();
    // The tag is set only on a live popup, since a failed init leaves nothing to tag. Class and id
    // are chosen separately by the caller and the compiler does not check that they belong
    // together, so a wrong pair builds and gives one board the tag of another.
    if (popup) popup->setTag(static_cast<int>(id));
    return popup;
}

}  // namespace

RefPtr<LobbyTicketFlightBoard> BoardManager::createLobbyTicketFlightBoard() {
    return makeBoard<LobbyTicketFlightBoard>(BoardID::LobbyTicketFlightBoard);
}

RefPtr<YesNoConfirmPopup> BoardManager::createYesNoConfirmPopup() {
    return makeBoard<YesNoConfirmPopup>(BoardID::YesNoConfirmPopup);
}

RefPtr<LobbySettingBoard> BoardManager::createLobbySettingBoard() {
    return makeBoard<LobbySettingBoard>(BoardID::LobbySettingBoard);
}

RefPtr<LobbyInfoUserBoard> BoardManager::createLobbyInfoUserBoard() {
    return makeBoard<LobbyInfoUserBoard>(BoardID::LobbyInfoUserBoard);
}

// The name ends in PopupBoard, but the class and the id are both GetMoneyToPlayPopup.
RefPtr<GetMoneyToPlayPopup> BoardManager::createGetMoneyToPlayPopupBoard() {
    return makeBoard<GetMoneyToPlayPopup>(BoardID::GetMoneyToPlayPopup);
}

RefPtr<ContinueToPlayConfirmPopup> BoardManager::createContinueToPlayConfirmPopup() {
    return makeBoard<ContinueToPlayConfirmPopup>(BoardID::ContinueToPlayConfirmPopup);
}

RefPtr<LobbyShopTableBoard> BoardManager::createLobbyShopTableBoard() {
    return makeBoard<LobbyShopTableBoard>(BoardID::LobbyShopTableBoard);
}

RefPtr<NotifyPopup> BoardManager::createNotifyPopup() {
    return makeBoard<NotifyPopup>(BoardID::NotifyPopup);
}

RefPtr<LeaderboardPopup> BoardManager::createLeaderboardPopup() {
    return makeBoard<LeaderboardPopup>(BoardID::LeaderboardPopup);
}

RefPtr<NewsPopup> BoardManager::createNewsPopup() {
    return makeBoard<NewsPopup>(BoardID::NewsPopup);
}

RefPtr<RatingPopup> BoardManager::createRatingPopup() {
    return makeBoard<RatingPopup>(BoardID::RatingPopup);
}

// The words stand in another order here: the function says RatingThank, the class and the id say
// RatingPopupThank.
RefPtr<RatingPopupThank> BoardManager::createRatingThankPopup() {
    return makeBoard<RatingPopupThank>(BoardID::RatingPopupThank);
}

RefPtr<RewardPopup> BoardManager::createRewardPopup() {
    return makeBoard<RewardPopup>(BoardID::RewardPopup);
}

RefPtr<GameCenterPopup> BoardManager::createGameCenterPopup() {
    return makeBoard<GameCenterPopup>(BoardID::GameCenterPopup);
}

RefPtr<VideoRewardsPopup> BoardManager::createVideoRewardsPopup() {
    return makeBoard<VideoRewardsPopup>(BoardID::VideoRewardsPopup);
}

RefPtr<SuggestUpdatePopup> BoardManager::createSuggestUpdatePopup() {
    return makeBoard<SuggestUpdatePopup>(BoardID::SuggestUpdatePopup);
}

RefPtr<MailboxPopup> BoardManager::createMailboxPopup() {
    return makeBoard<MailboxPopup>(BoardID::MailboxPopup);
}

RefPtr<MailboxContentPopup> BoardManager::createMailboxContentPopup() {
    return makeBoard<MailboxContentPopup>(BoardID::MailboxContentPopup);
}

RefPtr<ChangeAvatarPopup> BoardManager::createChangeAvatarPopup() {
    return makeBoard<ChangeAvatarPopup>(BoardID::ChangeAvatarPopup);
}

void GameUtils::showRatingPopup(Node* parent, int ratingState, const std::string& condition) {
    // Checked before the popup is made, so without a parent nothing is created and the call has no
    // effect.
    if (!parent) return;
    const RefPtr<RatingPopup> popup = BoardManager::createRatingPopup();
    // State and condition go in before attach, so that the popup already holds both when it joins
    // the parent.
    popup->setStateRating(ratingState);
    popup->setConditionOpen(condition);
    popup->attach(parent);
}

}  // namespace tresk

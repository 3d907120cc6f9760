/*
 * Declares a factory for each popup class, so that screens can create popups without depending on
 * how they are built. A caller takes the counted reference, fills the popup in and attaches it to
 * a parent, which then keeps it; a popup that is never attached goes away with its last reference.
 */
#pragma once

#include "bridge/prelude.h"
#include "client/board_id.h"
#include "engine/ref.h"

namespace tresk {

// Naming the classes is enough for these return types; code that works with a popup includes that
// popup's own header.
class ChangeAvatarPopup;
class ContinueToPlayConfirmPopup;
class GameCenterPopup;
class GetMoneyToPlayPopup;
class LeaderboardPopup;
class LobbyInfoUserBoard;
class LobbySettingBoard;
class LobbyShopTableBoard;
class LobbyTicketFlightBoard;
class MailboxContentPopup;
class MailboxPopup;
class NewsPopup;
class NotifyPopup;
class RatingPopup;
class RatingPopupThank;
class RewardPopup;
class SuggestUpdatePopup;
class VideoRewardsPopup;
class YesNoConfirmPopup;

/// Makes each popup with its BoardID as tag, not yet attached. The bodies are in app/, which knows every class.
namespace BoardManager {

RefPtr<LobbyTicketFlightBoard> createLobbyTicketFlightBoard();
RefPtr<YesNoConfirmPopup> createYesNoConfirmPopup();
RefPtr<LobbySettingBoard> createLobbySettingBoard();
RefPtr<LobbyInfoUserBoard> createLobbyInfoUserBoard();
RefPtr<GetMoneyToPlayPopup> createGetMoneyToPlayPopupBoard();
RefPtr<ContinueToPlayConfirmPopup> createContinueToPlayConfirmPopup();
RefPtr<LobbyShopTableBoard> createLobbyShopTableBoard();
RefPtr<NotifyPopup> createNotifyPopup();
RefPtr<LeaderboardPopup> createLeaderboardPopup();
RefPtr<NewsPopup> createNewsPopup();
RefPtr<RatingPopup> createRatingPopup();
RefPtr<RatingPopupThank> createRatingThankPopup();
RefPtr<RewardPopup> createRewardPopup();
RefPtr<GameCenterPopup> createGameCenterPopup();
RefPtr<VideoRewardsPopup> createVideoRewardsPopup();
RefPtr<SuggestUpdatePopup> createSuggestUpdatePopup();
RefPtr<MailboxPopup> createMailboxPopup();
// Has its own tag, 1040 beside the mailbox's 1039, so a scene can find or remove either one alone.
RefPtr<MailboxContentPopup> createMailboxContentPopup();
RefPtr<ChangeAvatarPopup> createChangeAvatarPopup();

}  // namespace BoardManager
}  // namespace tresk

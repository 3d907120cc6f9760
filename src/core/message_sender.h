#pragma once

#include <string_view>
#include <vector>

#include "core/protocol.h"

namespace tresk {

/// The client's requests. A reply, if there is one, arrives through the MessageHandler.
namespace MessageSender {

void requestUserProfile(std::string_view where, int versionCode);
void requestOpenTicket(int cityId, int tableId);
void requestFlightNow(int cityId, int tableId, double bet);
void requestUnlockCity(int cityId);
void requestUnlockTable(int tableId);
void requestUserData();
void requestChangeName(std::string_view name);
void requestChangeProfilePicture(std::string_view imgPath);
void requestBonusMoneyWatchVideo();
void requestGoldBonus();
void requestShowGoldBonusPopup();
void requestVideoAdsMoney();
void requestLogInBonus();
void requestLoadSavedMatch();
void requestHourlyBonus();
void requestCheckShowRatingPopup(int openAt);
void requestRatingSubmit(int stars);
void requestCheckSuggestUpdate();
void requestMailbox();
void requestClaimMailboxReward(std::string_view mailboxType, std::string_view mailboxId);
void requestVideoRewardEnable();
void requestVideoRewardInfo();
void requestVideoRewardClaim(bool skipWaitingPhase);
void requestVideoRewardSkip();
void requestLocalNotificationData();

// Answered only while a table is joined

void requestQuitInGame();
void requestSendCards(const std::vector<int>& cards);
void requestReady();
void requestStartGame();
/// A user id of -1 is left out.
void requestCheatCards(int userId, CheatCardType type, int cardId);

}  // namespace MessageSender
}  // namespace tresk

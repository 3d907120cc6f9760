/*
 * Turns each client request into a Message, made of an id and named fields, and hands it to
 * ClientManager::sendMessage. The functions return nothing and check none of their arguments, so
 * an answer has to be picked up by a handler registered for the matching reply id. The field names
 * are a contract with the receiver: renaming one here without changing the reader there breaks the
 * request.
 */
#include "core/message_sender.h"

#include "core/transport.h"

namespace tresk::MessageSender {

using ClientManager::sendMessage;

void requestUserProfile(std::string_view where, int versionCode) {
    sendMessage(Message(MessageID::UserProfileRequest).add("version_code", versionCode).add("where", where));
}

void requestOpenTicket(int cityId, int tableId) {
    sendMessage(Message(MessageID::TicketRequest).add("city_id", cityId).add("table_id", tableId));
}

void requestFlightNow(int cityId, int tableId, double bet) {
    sendMessage(Message(MessageID::JoinRequest).add("city_id", cityId).add("table_id", tableId).add("bet", bet));
}

// Only the id is sent, for a city as for a table; the request carries no price.
void requestUnlockCity(int cityId) {
    sendMessage(Message(MessageID::BuyCityRequest).add("city_id", cityId));
}

void requestUnlockTable(int tableId) {
    sendMessage(Message(MessageID::BuyTableRequest).add("table_id", tableId));
}

void requestUserData() {
    sendMessage(Message(MessageID::UserDataRequest));
}

void requestChangeName(std::string_view name) {
    sendMessage(Message(MessageID::ChangeNameRequest).add("name", name));
}

void requestChangeProfilePicture(std::string_view imgPath) {
    sendMessage(Message(MessageID::ChangeAvatarRequest).add("img_path", imgPath));
}

// Asks for the gold itself, whereas requestVideoAdsMoney() only asks what the next video would
// pay.
void requestBonusMoneyWatchVideo() {
    sendMessage(Message(MessageID::VideoBonusRequest));
}

// Claims the free gold; requestShowGoldBonusPopup() asks for the offer of it.
void requestGoldBonus() {
    sendMessage(Message(MessageID::SaviorBonusRequest));
}

void requestShowGoldBonusPopup() {
    sendMessage(Message(MessageID::SaviorPopupRequest));
}

void requestVideoAdsMoney() {
    sendMessage(Message(MessageID::VideoAdsMoneyRequest));
}

void requestLogInBonus() {
    sendMessage(Message(MessageID::LogInBonusRequest));
}

void requestLoadSavedMatch() {
    sendMessage(Message(MessageID::LoadSavedMatchRequest));
}

void requestHourlyBonus() {
    sendMessage(Message(MessageID::HourlyBonusRequest));
}

void requestCheckShowRatingPopup(int openAt) {
    sendMessage(Message(MessageID::RatingCheckRequest).add("rating_open_at", openAt));
}

void requestRatingSubmit(int stars) {
    sendMessage(Message(MessageID::RatingSubmitRequest).add("rating_star", stars));
}

void requestCheckSuggestUpdate() {
    sendMessage(Message(MessageID::SuggestUpdateRequest));
}

void requestMailbox() {
    sendMessage(Message(MessageID::MailboxRequest));
}

// Type and id both travel as text, in separate fields.
void requestClaimMailboxReward(std::string_view mailboxType, std::string_view mailboxId) {
    sendMessage(Message(MessageID::MailboxClaimRequest).add("mailbox_type", mailboxType).add("mailbox_id", mailboxId));
}

void requestVideoRewardEnable() {
    sendMessage(Message(MessageID::VideoRewardEnableRequest));
}

void requestVideoRewardInfo() {
    sendMessage(Message(MessageID::VideoRewardInfoRequest));
}

// The flag is sent whether true or false. requestVideoRewardSkip() is a request of its own, with
// another id and no fields.
void requestVideoRewardClaim(bool skipWaitingPhase) {
    sendMessage(Message(MessageID::VideoRewardClaimRequest).add("is_skip_waiting_phase", skipWaitingPhase));
}

void requestVideoRewardSkip() {
    sendMessage(Message(MessageID::VideoRewardSkipRequest));
}

void requestLocalNotificationData() {
    sendMessage(Message(MessageID::LocalNotificationRequest));
}

void requestQuitInGame() {
    sendMessage(Message(MessageID::QuitRequest));
}

// The whole vector goes under one key; its length and order are not checked here.
void requestSendCards(const std::vector<int>& cards) {
    sendMessage(Message(MessageID::SendCardsRequest).add("hand_cards", cards));
}

void requestReady() {
    sendMessage(Message(MessageID::ReadyRequest));
}

void requestStartGame() {
    sendMessage(Message(MessageID::StartGameRequest));
}

void requestCheatCards(int userId, CheatCardType type, int cardId) {
    Message request(MessageID::CheatCardsRequest);
    // The message is kept in a variable because this field is conditional. For user 2 and card 5
    // it holds user_id, card_id and type; for user -1 the key is absent, so a receiver must test
    // for its presence and not for -1.
    if (userId != -1) request.add("user_id", userId);
    sendMessage(request.add("card_id", cardId).add("type", type));
}

}  // namespace tresk::MessageSender

#pragma once

namespace tresk {

/// The "message_id" of a message. Requests go to the server; replies and pushes go to the client.
enum class MessageID : int {
    // The offline server
    UserProfileRequest = 3,
    UserProfileReply = 4,
    TicketRequest = 5,
    TicketReply = 6,
    JoinRequest = 7,
    JoinReply = 8,
    BuyCityRequest = 9,
    BuyCityReply = 10,
    BuyTableRequest = 11,
    BuyTableReply = 12,
    UserDataRequest = 13,
    UserDataReply = 14,
    ChangeNameRequest = 15,
    ChangeNameReply = 16,
    ChangeAvatarRequest = 17,
    ChangeAvatarReply = 18,
    VideoBonusRequest = 19,  // gold for a watched video
    VideoBonusReply = 20,
    SaviorBonusRequest = 21,  // free gold for a player who has run out
    SaviorBonusReply = 22,
    SaviorPopupRequest = 23,  // the offer of that gold
    SaviorPopupReply = 24,
    VideoAdsMoneyRequest = 26,  // what the next video would pay
    VideoAdsMoneyReply = 27,
    LogInBonusRequest = 28,
    LogInBonusReply = 29,
    LoadSavedMatchRequest = 30,
    LoadSavedMatchReply = 31,
    HourlyBonusRequest = 32,
    HourlyBonusReply = 33,
    RatingCheckRequest = 36,
    RatingCheckReply = 37,
    RatingSubmitRequest = 38,
    RatingSubmitReply = 39,
    SuggestUpdateRequest = 40,
    SuggestUpdateReply = 41,
    MailboxRequest = 42,
    MailboxReply = 43,
    MailboxClaimRequest = 44,
    MailboxClaimReply = 45,
    VideoRewardEnableRequest = 46,  // the video-reward ladder
    VideoRewardEnableReply = 47,
    VideoRewardInfoRequest = 48,
    VideoRewardInfoReply = 49,
    VideoRewardClaimRequest = 50,
    VideoRewardClaimReply = 51,
    VideoRewardSkipRequest = 52,
    VideoRewardSkipReply = 53,
    LocalNotificationRequest = 54,
    LocalNotificationReply = 55,

    // The match manager
    CheatCardsRequest = 34,
    QuitRequest = 100,
    QuitReply = 101,
    SendCardsRequest = 106,
    ReadyRequest = 107,
    StartGameRequest = 108,

    // Its pushes
    BotsSeated = 2,
    BonusMultiplier = 25,
    Deal = 102,
    BotDone = 104,
    Results = 105,
    JackpotState = 109,  // the pot, the round and the streak
    JackpotFees = 110,
    JackpotRound = 111,
    JackpotClaimed = 112,
    JackpotShortOfGold = 113,
};

}  // namespace tresk

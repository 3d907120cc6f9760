#pragma once

namespace tresk {

/// The tag that the factory gives each popup, by which a scene finds it among its children.
enum class BoardID : int {
    LobbyTicketFlightBoard = 1011,
    YesNoConfirmPopup = 1018,
    LobbySettingBoard = 1019,
    LobbyInfoUserBoard = 1020,
    GetMoneyToPlayPopup = 1024,
    ContinueToPlayConfirmPopup = 1027,
    LobbyShopTableBoard = 1029,
    NotifyPopup = 1030,
    LeaderboardPopup = 1031,
    NewsPopup = 1032,
    RatingPopup = 1033,
    RatingPopupThank = 1034,
    RewardPopup = 1035,
    GameCenterPopup = 1036,
    VideoRewardsPopup = 1037,
    SuggestUpdatePopup = 1038,
    MailboxPopup = 1039,
    MailboxContentPopup = 1040,
    ChangeAvatarPopup = 1064,
};

/// A screen's content within its scene or popup.
inline constexpr int kContentZOrder = 100;
/// The table's boards, which dialogs can still cover.
inline constexpr int kTableBoardZOrder = 200;
inline constexpr int kPopupZOrder = 300;

}  // namespace tresk

#pragma once

namespace tresk {

/// Keys of the texts in localize.json. Placeholders are positional, filled with fmt.
enum class TextId : int {
    // Row categories: the id is the category's number plus one
    HighCard = 1,
    OnePair = 2,
    TwoPairs = 3,
    ThreeOfAKind = 4,
    Straight = 5,
    Flush = 6,
    FullHouse = 7,
    FourOfAKind = 8,
    StraightFlush = 9,
    RoyalStraightFlush = 10,

    // Special hands
    DragonStraight = 11,
    ThreeFlushes = 12,
    ThreeStraights = 13,
    SixPairs = 14,

    // Shared by several screens
    Yes = 19,
    No = 20,
    NotEnoughGold = 66,
    PriceFree = 77,
    Install = 78,
    ExitQuestion = 79,
    Exit = 80,
    MoreGames = 90,
    ShareMessage = 143,  // {0} game name, {1} link

    // System alerts
    NoInternet = 33,
    TurnOnInternet = 34,
    VideoNotReady = 35,
    FeatureUnavailable = 97,

    // Bonuses
    OutOfGold = 31,
    HourlyBonus = 54,
    WatchVideo = 55,
    DailyBonusTomorrow = 64,  // followed by a space and the amount
    ClaimNow = 65,
    Welcome = 81,  // {0} game name
    WelcomeBack = 82,
    LadderButton = 114,
    RewardReceived = 119,

    // Cities
    CityTwoPlayers = 56,
    CityThreePlayers = 57,
    CityFourPlayers = 58,
    CityJackpot = 59,
    Play = 60,

    // Ticket board and bet slider
    FlyNow = 17,
    TicketTitle = 18,
    TicketTable = 62,
    LuckyChance = 63,
    BetRequires = 158,  // {0} gold that opens the next bet range
    BetMax = 159,

    // Lucky matches
    LuckyMatch = 67,
    LuckyExplain = 174,  // {0} multiplier text, {1} chance in percent
    BonusDouble = 175,
    BonusTriple = 176,

    // Table shop
    TableShopTitle = 15,
    TableLocked = 16,
    BuyTableQuestion = 156,
    Buy = 157,

    // Profile
    ProfileTitle = 50,
    ProfileMatches = 51,
    ProfileWins = 52,
    ProfileWinRate = 53,
    SignedIn = 69,
    NotSignedIn = 70,
    SignOut = 71,
    SignIn = 72,
    Edit = 141,

    // Name and avatar
    AvatarTitle = 137,
    Save = 138,
    AvatarFromDevice = 139,
    SaveChangesQuestion = 140,

    // Leaderboards
    LeaderboardHint = 68,
    LeaderboardTitle = 73,
    BillionaireClub = 74,
    MillionaireClub = 75,
    LevelClub = 76,

    // Settings
    SettingsTitle = 43,
    SettingsLanguage = 44,
    SettingsSound = 45,
    Vietnamese = 46,
    English = 47,
    SoundEffects = 48,
    Music = 49,
    PrivacyPolicy = 144,
    Share = 145,
    Rate = 146,
    Version = 147,  // {0} version, {1} developer

    // At the table
    LeaveTable = 21,
    Room = 22,  // followed by " : " and the room's name
    Bet = 23,   // followed by " : " and the amount
    ContinueWithBet = 36,
    SpeedFastest = 37,
    SpeedNormal = 39,
    SpeedFast = 40,
    Speed = 41,
    LeaveAfterMatch = 171,
    NextMatch = 172,
    ChangeBet = 173,

    // Arranging
    Sort = 42,
    Done = 177,
    AutoArrange = 178,

    // Jackpot
    JackpotRound = 162,        // {0} round number
    JackpotFirstRound = 163,   // {0} round number
    JackpotMinimumGold = 164,  // {0} gold needed
    JackpotLeaveQuestion = 165,
    JackpotNotEnoughGold = 166,   // {0} gold needed
    JackpotExplain = 167,         // {0} wins in a row, {1} minimum gold
    JackpotExplainAtTable = 168,  // {0} fee, {1} bet, {2} wins in a row, {3} minimum gold
    GotIt = 169,
    JackpotRules = 170,

    // Rules pages
    RulesRow = 24,
    RulesRow3 = 25,
    RulesRow2 = 26,
    RulesRow1 = 27,
    RulesCombination = 28,
    RulesOthers = 29,
    RulesRate = 30,
    RulesSpecialHands = 32,
    RulesTitle = 190,
    RulesOrder = 191,
    RulesSpecialNote = 192,

    // Video-reward ladder
    LadderStep = 98,  // {0} step number, from 1
    LadderLuckyBox = 99,
    LadderGold = 100,
    LadderClaim = 101,
    LadderSkipHint = 102,
    LadderClaimed = 103,
    LadderStepReward = 104,
    LadderTitle = 105,
    LadderSubtitle = 106,
    LadderClosedTitle = 107,
    LadderClosedHint = 108,
    LadderWaitNote = 109,
    LadderVideoNote = 110,
    LadderResetsIn = 111,
    LadderOpenBox = 112,
    LadderSkipQuestion = 151,
    LadderSkipStep = 152,  // {0} the step's gold
    LadderSkipBox = 153,   // {0} the box's top prize
    LadderSkipYes = 154,
    LadderSkipNo = 155,

    // Rating
    RatingTitle = 83,  // {0} game name
    RatingPrompt = 84,
    RatingThanksTitle = 85,
    RatingThanksLow = 86,
    RatingThanksHigh = 87,
    RatingSubmit = 88,
    RatingLater = 89,

    // Other games and news
    MoreGamesTitle = 91,
    GameInstall = 92,
    GameOpen = 93,
    GamePlaying = 94,
    GameComingSoon = 95,
    NewsStudio = 148,  // {0} developer

    // Update suggestion
    UpdateLater = 115,
    UpdateNow = 116,
    UpdateAvailable = 117,

    // Mailbox
    MailboxTitle = 118,
    MailboxEmpty = 120,
    MailRead = 121,
    MailUpdate = 122,
    MailClaim = 123,
    MailGo = 124,
    MailShare = 125,
    Day = 126,
    Days = 127,
    Hour = 128,
    Hours = 129,
    Minute = 130,
    Minutes = 131,
    Second = 132,
    Seconds = 133,
    MailAge = 134,     // {0} number, {1} unit
    MailExpiry = 135,  // {0} date
    DateFormat = 136,  // {0} year, {1} month, {2} day
};

}  // namespace tresk

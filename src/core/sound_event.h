#pragma once

namespace tresk {

/// The moments that make a sound. Several of them share one effect file.
enum class SoundEvent : int {
    ButtonClick = 0,
    CardToSlot = 1,
    CardToHand = 2,
    RowTap = 3,
    CardSelect = 4,
    CardMove = 5,
    CardSwitch = 6,
    Reward = 7,   // gold is received
    Row1Won = 8,  // also a whole hand won, a doubling and a sweep
    Row2Won = 9,
    Row3Won = 10,   // also the lucky multiplier landing on the gold
    Row1Lost = 11,  // also a whole hand lost
    Row2Lost = 12,
    Row3Lost = 13,
    RowReveal = 14,
    DealCard = 15,
    SeatDone = 16,
    MatchWon = 17,
    TakeOff = 18,  // the flight to a table, and the score box leaving
    SeatJoin = 19,
    GoldCount = 20,  // points or a pot turn into gold
    CardsDown = 21,
    ResultBanner = 22,  // a special hand, three rows won or a sweep
    GiftBoxOpen = 23,
    LuckyMatch = 24,
    DailyBonus = 25,
    RewardPopup = 26,
    TableBought = 27,
    JackpotStake = 28,
    JackpotPotGrows = 29,
    CrownAppears = 30,
    CrownLands = 31,
    JackpotEnd = 32,
    JackpotWon = 33,
    JackpotRound = 34,
    PointsGained = 35,
};

}  // namespace tresk

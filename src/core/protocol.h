#pragma once

#include <string_view>

#include "core/json.h"

// The numbers inside the messages between the screens and the offline server, beside the ids of the messages
// themselves (`core/message_id.h`). Both sides take them from here, so that a code cannot change on one side alone.

namespace tresk {

/// The "result" of most replies and of the pushes that refuse a match.
enum class Result : int {
    Done = 1,
    Refused = 0,
    BelowJackpotMinimum = -1,  // a ticket or a flight to the jackpot room; the reply also has "require"
    BelowJackpotFee = -2,      // a jackpot match that the player cannot pay into (`JackpotShortOfGold`)
};

constexpr Result resultOf(bool done) {
    return done ? Result::Done : Result::Refused;
}

/// The "result" of buying a city or a table. A refused purchase changes nothing.
enum class PurchaseResult : int { Bought = 1, NotEnoughGold = -1, ConditionNotMet = -2, NotForSale = -3 };

/// "city_status" and "table_status": how a city or a table stands for the player.
enum class ShopStatus : int {
    Locked = -1,  // its conditions are not met yet
    ForSale = 0,
    Owned = 1,
};

/// The "result" of `LogInBonusReply`: the gift that this start of the game brought.
enum class LogInBonusKind : int { None = 0, Daily = 1, WelcomeBack = 2, FirstStart = 3 };

/// One offer of `SaviorPopupReply`'s "savior_list": its "savior_type" and its "savior_status".
enum class SaviorType : int {
    FreeGold = 0,  // answered by `SaviorBonusRequest`
    Video = 1,     // answered by a rewarded video and `VideoBonusRequest`
};
enum class SaviorStatus : int { Unavailable = 0, Available = 1 };

/// The "type" of `CheatCardsRequest`.
enum class CheatCardType : int { Add = 1, Cancel = 2, ClearAll = 3, FirstMove = 4 };

/// The "slot_index" of a seat in the match pushes. The bots sit at 1 and up, and their "index" counts from 0.
inline constexpr int kPlayerSeat = 0;
inline constexpr int kNoSeat = -1;

/// With less the player is out of gold: no ordinary match starts, and free gold is offered.
inline constexpr double kLeastMoneyToPlay = 1000;

/// A code as a message holds it, unchecked; `fallback` when the member is missing or no integer.
template <class Code>
Code readCode(const JsonValue& message, std::string_view key, Code fallback) {
    return static_cast<Code>(JsonHelper::getInt(message, key, static_cast<int>(fallback)));
}

/// The "result" of a reply or a push that has one; a message without it was refused.
inline Result readResult(const JsonValue& message) {
    return readCode(message, "result", Result::Refused);
}

}  // namespace tresk

#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

#include "core/random.h"
#include "engine/platform/random.h"
#include "rules/bot_hand.h"
#include "rules/deal.h"
#include "server/match/match_outcome.h"

namespace tresk {

/// How a match will end when the player arranges with Auto: for a journey that must choose a match before it is
/// dealt. What a dealt match holds is in its messages; read it there.
struct Forecast {
    float multiplier = 1;
    MatchOutcome outcome;

    double winnings() const { return outcome.seats[kPlayerSeat].total; }
    bool hasSpecial() const {
        return std::ranges::any_of(outcome.seats, [](const SeatOutcome& seat) { return seat.hand.size() == 1; });
    }
};

using Wish = std::function<bool(const Forecast&)>;

/// Draws from the shared generator as the match manager does once the bots are seated.
inline Forecast forecast(int seats, float luckyBonus) {
    const float multiplier = SvrHelper::randomMultiplyBonus(SvrHelper::getMatchBonus(luckyBonus));
    Deal hands = SvrHelper::simpleTreskDealCard(seats);
    std::map<double, int> botsByThinkingTime;
    for (int seat = 1; seat < seats; ++seat) botsByThinkingTime[GameUtils::randomDoubleInRange(0, 1)] = seat;
    for (const auto& [time, seat] : botsByThinkingTime) hands[seat] = SvrHelper::aiBotHand(hands[seat]);
    hands[kPlayerSeat] = SvrHelper::simpleBotHand(hands[kPlayerSeat]);
    return {multiplier, scoreMatch(hands, 1)};
}

/// Seeds the shared generator so that the match whose bots have just been seated grants the wish.
inline Forecast seedFor(const Wish& wish, int seats, float luckyBonus) {
    for (unsigned seed = 1; seed < 100'000; ++seed) {
        random::generator().seed(seed);
        const Forecast found = forecast(seats, luckyBonus);
        if (!SvrHelper::isLegalHand(found.outcome.seats[kPlayerSeat].hand) || !wish(found)) continue;
        random::generator().seed(seed);
        return found;
    }
    throw std::runtime_error("no seed grants the wish");
}

}  // namespace tresk

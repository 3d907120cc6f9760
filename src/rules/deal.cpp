/*
 * Deals the cards of a match and draws its prize multiplier. For a beginner, checkDealCard has
 * each deal played out by bots and deals anew until isBearableForBeginner accepts the points. The
 * multiplier takes two steps: getMatchBonus lists the chances and randomMultiplyBonus picks from
 * such a list.
 */
#include "rules/deal.h"

#include <algorithm>
#include <numeric>

#include "rules/bot_hand.h"
#include "rules/scoring.h"
#include "rules/shuffle.h"

namespace tresk::SvrHelper {
namespace {

constexpr int kShufflePasses = 10;
constexpr int kMaxSeats = kDeckSize / kHandSize;

constexpr int kBeginnerMatches = 10;
constexpr int kAlwaysBearablePoints = -3;
constexpr int kNeverBearablePoints = -8;

/// The player's points against all the bots if every seat played like a bot.
int playOut(const Deal& deal) {
    const HandCombines player = getHandCombines(aiBotHand(deal.front()));
    int points = 0;
    for (auto hand = deal.begin() + 1; hand != deal.end(); ++hand) {
        points += getPoints(compareHandCombineCards(player, getHandCombines(aiBotHand(*hand))));
    }
    return points;
}

}  // namespace

CardList initAllCardIndexes() {
    CardList deck(kDeckSize);
    std::iota(deck.begin(), deck.end(), 0);
    for (int pass = 0; pass < kShufflePasses; ++pass) shuffle(deck);
    return deck;
}

Deal simpleTreskDealCard(int seats) {
    CardList deck = initAllCardIndexes();
    // Four seats take 4 * 13 = 52 cards, so the deck cannot run out, and playOut can count on a
    // first hand.
    Deal deal(std::clamp(seats, 1, kMaxSeats));
    for (int round = 0; round < kHandSize; ++round) {
        for (CardList& hand : deal) {
            hand.push_back(deck.back());
            deck.pop_back();
        }
    }
    return deal;
}

Deal checkDealCard(int seats, int matchCount, double money, double bet) {
    Deal deal;
    // Once ten matches are played, the first deal stands and playOut is not run.
    do {
        deal = simpleTreskDealCard(seats);
    } while (matchCount < kBeginnerMatches && !isBearableForBeginner(playOut(deal), money, bet));
    return deal;
}

bool isBearableForBeginner(int points, double money, double bet) {
    // At a bet of 100, -5 points need more than 500 in money; -8 points are refused whatever the
    // money.
    return points >= kAlwaysBearablePoints || (points > kNeverBearablePoints && money + points * bet > 0);
}

std::vector<SvrMultiplyBonus> getMatchBonus(float luckyBonus) {
    return {{2, luckyBonus / 2}, {3, luckyBonus / 2}, {1, 1 - luckyBonus}};
}

float randomMultiplyBonus(const std::vector<SvrMultiplyBonus>& bonuses) {
    if (bonuses.empty()) return 1;
    const double roll = GameUtils::randomDoubleInRange(0, 100);
    double lower = 0;
    for (const auto& [multiplier, chance] : bonuses) {
        const double upper = lower + chance * 100.0;
        // A lucky bonus of 0.2 puts the upper bounds near 10, 20 and 100; a roll on a shared bound
        // goes to the earlier entry.
        if (roll >= lower && roll <= upper) return multiplier;
        lower = upper;
    }
    return 1;
}

}  // namespace tresk::SvrHelper

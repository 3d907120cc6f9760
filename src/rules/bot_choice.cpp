/*
 * Picks the arrangements of a hand that score best under a bot's strategy. Each candidate from
 * forEachBotCandidate() goes through getStrategyKey(), which may swap its categories for another
 * triple when the leading cards fit a rule in kRevaluations. The truncated score then decides
 * whether the Shortlist is cleared, added to or left alone. Within the list, preference() decides
 * between candidates with the same categories.
 */
#include "rules/bot_choice.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tresk {
namespace {

using enum CardHand;

/// A range of leading cards, given by the ranks as they are printed: 11 is the jack and 14 the ace.
struct Leads {
    int lowest = 2;
    int highest = 14;

    constexpr bool cover(const RankedCards& row) const {
        // convertRank() counts from 0 for the two, so a result of 9 is printed rank 11, the jack.
        const int printed = SvrCard::convertRank(row.cards[0]) + 2;
        return printed >= lowest && printed <= highest;
    }
};

constexpr int kJack = 11;
constexpr int kQueen = 12;

constexpr Leads from(int rank) {
    return {.lowest = rank};
}

constexpr Leads upTo(int rank) {
    return {.highest = rank};
}

struct Revaluation {
    CategoryTriple held;
    CategoryTriple scoredAs;
    Leads bottom;
    Leads middle;
    Leads top;
};

// The first rule that fits wins, and empty Leads fit every card. A full house led by a ten, with a
// pair and a queen on top, misses the first rule, since 10 < 11, and fits the second.
constexpr Revaluation kRevaluations[] = {
    {{FullHouse, OnePair, HighCard}, {ThreeOfAKind, OnePair, OnePair}, from(kJack), {}, {}},
    {{FullHouse, OnePair, HighCard}, {ThreeOfAKind, OnePair, OnePair}, from(10), {}, from(kQueen)},
    {{FullHouse, OnePair, HighCard}, {ThreeOfAKind, OnePair, OnePair}, {}, from(kJack), from(kJack)},
    {{Flush, ThreeOfAKind, OnePair}, {FullHouse, Flush, HighCard}, {}, from(10), from(kQueen)},
    {{Flush, Straight, HighCard}, {Flush, TwoPairs, OnePair}, {}, upTo(9), upTo(9)},
    {{Straight, TwoPairs, HighCard}, {Straight, OnePair, OnePair}, {}, from(9), from(10)},
    {{Flush, TwoPairs, HighCard}, {Flush, OnePair, OnePair}, {}, from(9), from(10)},
    {{FullHouse, TwoPairs, HighCard}, {FullHouse, OnePair, OnePair}, {}, from(9), from(10)},
    {{ThreeOfAKind, TwoPairs, OnePair}, {FullHouse, OnePair, OnePair}, upTo(6), {}, from(10)},
    {{FullHouse, OnePair, OnePair}, {FullHouse, TwoPairs, HighCard}, {}, {}, upTo(6)},
    {{TwoPairs, TwoPairs, HighCard}, {TwoPairs, OnePair, OnePair}, {}, upTo(7), {}},
};

/// Ranks the candidates of one triple: the highest leading cards win, then the full house that spends the lowest pair.
auto preference(const AiInfoCompare& candidate) {
    const auto& [bottom, middle, top] = candidate;
    const bool topFirst = candidate.categories() == CategoryTriple{TwoPairs, TwoPairs, OnePair} ||
                          candidate.categories() == CategoryTriple{Flush, Straight, HighCard};
    const int spentPair = bottom.category == FullHouse ? bottom.cards[3] : 0;
    // Only candidates of one triple are compared, so where topFirst is false the leading 0 ties
    // and the bottom row decides next. The pair is negated to let the lower one win: -8 beats -20.
    return std::tuple(topFirst ? top.cards[0] : 0, bottom.cards[0], middle.cards[0], top.cards[0], -spentPair);
}

}  // namespace

void Shortlist::consider(const AiInfoCompare& candidate) {
    // Inserting at the lower bound keeps the list sorted, with one entry per triple.
    const auto place = std::ranges::lower_bound(candidates_, candidate.categories(), {}, &AiInfoCompare::categories);
    if (place == candidates_.end() || place->categories() != candidate.categories()) {
        candidates_.insert(place, candidate);
    } else if (preference(candidate) > preference(*place)) {
        *place = candidate;
    }
}

CategoryTriple SvrHelper::getStrategyKey(const AiInfoCompare& candidate) {
    const CategoryTriple held = candidate.categories();
    for (const Revaluation& rule : kRevaluations) {
        if (rule.held == held && rule.bottom.cover(candidate.bottom) && rule.middle.cover(candidate.middle) &&
            rule.top.cover(candidate.top)) {
            return rule.scoredAs;
        }
    }
    return held;
}

std::vector<AiInfoCompare> SvrHelper::getBestCandidates(CardSet hand, const BotStrategy& strategy) {
    Shortlist best;
    float bestScore = -1;
    forEachBotCandidate(hand, [&](const AiInfoCompare& candidate) {
        // Truncation makes 3.7 and 3.1 tie at 3. Scores of 2, 3.7, 3.1 and 1 leave the second and
        // third candidates, if their triples differ.
        const float score = std::trunc(strategy.point(getStrategyKey(candidate)));
        if (score < bestScore) return;
        if (score > bestScore) best.clear();
        bestScore = score;
        best.consider(candidate);
    });
    return best.candidates();
}

}  // namespace tresk

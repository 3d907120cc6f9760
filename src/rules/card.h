#pragma once

#include <array>
#include <vector>

namespace tresk {

/// Cards by id. An id is rank * 4 + suit, so ids order cards by rank first and by suit second.
using CardList = std::vector<int>;

/// A `CardHand` value followed by the cards that form it and then the kickers; empty for none.
using Combination = std::vector<int>;

/// Ranks run from the two (0) to the ace (12); suits are spades, clubs, diamonds and hearts, the highest.
inline constexpr int kRankCount = 13;
inline constexpr int kSuitCount = 4;
inline constexpr int kDeckSize = kRankCount * kSuitCount;
inline constexpr int kAceRank = kRankCount - 1;

/// An arranged hand lists its rows one after the other: bottom, middle, top.
inline constexpr int kHandSize = 13;
inline constexpr int kRowCount = 3;
inline constexpr int kLongRowSize = 5;
inline constexpr int kShortRowSize = 3;
inline constexpr std::array<int, kRowCount> kRowSizes{kLongRowSize, kLongRowSize, kShortRowSize};

/// The categories of a row, weakest first, then the specials that are scored for the whole hand.
enum class CardHand : int {
    None = -1,
    HighCard,
    OnePair,
    TwoPairs,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
    RoyalStraightFlush,
    SixPairs,
    ThreeStraight,
    ThreeFlush,
    DragonStraight,
};

constexpr int toInt(CardHand category) {
    return static_cast<int>(category);
}

inline constexpr int kRowCategoryCount = toInt(CardHand::RoyalStraightFlush) + 1;

constexpr bool isRowCategory(CardHand category) {
    return category >= CardHand::HighCard && category <= CardHand::RoyalStraightFlush;
}

/// The card encoding.
namespace SvrCard {

constexpr bool isCardId(int id) {
    return id >= 0 && id < kDeckSize;
}

constexpr int convertIndex(int rank, int suit) {
    return rank * kSuitCount + suit;
}

constexpr int convertRank(int id) {
    return id / kSuitCount;
}

constexpr int convertSuit(int id) {
    return id % kSuitCount;
}

}  // namespace SvrCard
}  // namespace tresk

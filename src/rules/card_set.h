#pragma once

#include <bit>
#include <cstdint>

#include "rules/card.h"

namespace tresk {

/// A set of cards in one word. Bit n is card n, so every rank is one hexadecimal digit and a question about all
/// thirteen ranks is a few arithmetic steps. Iteration runs from the highest card down.
class CardSet {
public:
    constexpr CardSet() = default;

    /// Numbers that are no card ids are left out.
    constexpr CardSet(const CardList& cards) {
        for (const int id : cards) {
            if (SvrCard::isCardId(id)) bits_ |= ofCard(id).bits_;
        }
    }

    static constexpr CardSet ofCard(int id) { return fromBits(std::uint64_t{1} << id); }
    static constexpr CardSet ofRank(int rank) { return fromBits(kDigit << (rank * kSuitCount)); }
    static constexpr CardSet ofSuit(int suit) { return fromBits(kOnes << suit); }

    constexpr bool empty() const { return bits_ == 0; }
    constexpr int size() const { return std::popcount(bits_); }
    /// Leaves one bit of the suit in every rank's digit; multiplying by a one in every digit adds them all up in the
    /// ace's digit, and thirteen fits in a digit, so no carry spoils the sum.
    constexpr int countOfSuit(int suit) const {
        return static_cast<int>(((bits_ >> suit) & kOnes) * kOnes >> kAceShift & kDigit);
    }

    /// The set must not be empty.
    constexpr int highest() const { return 63 - std::countl_zero(bits_); }
    constexpr int lowest() const { return std::countr_zero(bits_); }

    /// The `count` highest cards, or all when there are fewer.
    constexpr CardSet highest(int count) const {
        CardSet rest = *this;
        for (; count > 0 && !rest.empty(); --count) ++rest;
        return *this - rest;
    }

    /// The cards whose rank is held at least, or exactly, that many times.
    constexpr CardSet heldAtLeast(int times) const { return fromBits(bits_ & ranksHeld(times)); }
    constexpr CardSet heldExactly(int times) const { return heldAtLeast(times) - heldAtLeast(times + 1); }

    /// The cards that top a run of `length` consecutive ranks, with the ace also playing below the two.
    constexpr CardSet straightTops(int length) const {
        const std::uint64_t held = ranksHeld(1);
        const std::uint64_t withLowAce = held << kSuitCount | held >> kAceShift;
        std::uint64_t runs = withLowAce;
        for (int i = 1; i < length; ++i) runs = withLowAce & runs << kSuitCount;
        return fromBits(bits_ & runs >> kSuitCount);
    }

    friend constexpr CardSet operator&(CardSet a, CardSet b) { return fromBits(a.bits_ & b.bits_); }
    friend constexpr CardSet operator|(CardSet a, CardSet b) { return fromBits(a.bits_ | b.bits_); }
    friend constexpr CardSet operator-(CardSet a, CardSet b) { return fromBits(a.bits_ & ~b.bits_); }
    friend constexpr bool operator==(CardSet, CardSet) = default;

    // A set is its own iterator: the cards not yet visited.
    constexpr CardSet begin() const { return *this; }
    constexpr CardSet end() const { return {}; }
    constexpr int operator*() const { return highest(); }
    constexpr CardSet& operator++() { return *this = *this - ofCard(highest()); }

private:
    static constexpr std::uint64_t kOnes = 0x1'1111'1111'1111;
    static constexpr std::uint64_t kDigit = 0xF;
    static constexpr int kAceShift = kAceRank * kSuitCount;

    static constexpr CardSet fromBits(std::uint64_t bits) {
        CardSet set;
        set.bits_ = bits;
        return set;
    }

    /// A full digit for every rank held at least `times` times. Each digit first counts its own bits, by pairs of bits
    /// and then the two pairs added; adding 8 - times to a count then carries into its top bit.
    constexpr std::uint64_t ranksHeld(int times) const {
        const std::uint64_t halves = bits_ - (bits_ >> 1 & 5 * kOnes);
        const std::uint64_t counts = (halves & 3 * kOnes) + (halves >> 2 & 3 * kOnes);
        return ((counts + static_cast<std::uint64_t>(8 - times) * kOnes) >> 3 & kOnes) * kDigit;
    }

    std::uint64_t bits_ = 0;
};

}  // namespace tresk

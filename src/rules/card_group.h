#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>

#include "rules/card_set.h"

namespace tresk {

/// Up to a hand of cards in a meaningful order, held without allocation. An empty group is false: nothing found.
class CardGroup {
public:
    constexpr CardGroup() = default;
    constexpr explicit CardGroup(CardSet cards) { append(cards); }

    constexpr CardGroup& append(int id) {
        ids_[size_++] = static_cast<std::uint8_t>(id);
        set_ = set_ | CardSet::ofCard(id);
        return *this;
    }

    /// Appends a group in its order, or a set from its highest card down.
    constexpr CardGroup& append(const auto& cards) requires requires { cards.begin(); }
    {
        for (const int id : cards) append(id);
        return *this;
    }

    constexpr CardGroup reversed() const {
        CardGroup copy = *this;
        std::reverse(copy.ids_.begin(), copy.ids_.begin() + size_);
        return copy;
    }

    constexpr explicit operator bool() const { return size_ != 0; }
    constexpr int size() const { return size_; }
    constexpr int operator[](int position) const { return ids_[position]; }
    constexpr const std::uint8_t* begin() const { return ids_.data(); }
    constexpr const std::uint8_t* end() const { return ids_.data() + size_; }

    constexpr CardSet set() const { return set_; }
    CardList list() const { return {begin(), end()}; }

    /// Compares every slot, the unused ones too: they stay zero, since nothing but append writes a slot.
    friend constexpr bool operator==(const CardGroup&, const CardGroup&) = default;

private:
    CardSet set_;
    std::array<std::uint8_t, kHandSize> ids_{};
    std::uint8_t size_ = 0;
};

/// Orders two lists of one category over the length of the shorter: every rank in turn, and only then every suit.
constexpr std::strong_ordering compareCards(const auto& a, const auto& b) {
    const int length = std::min(static_cast<int>(a.size()), static_cast<int>(b.size()));
    for (int i = 0; i < length; ++i) {
        if (const auto order = SvrCard::convertRank(a[i]) <=> SvrCard::convertRank(b[i]); std::is_neq(order))
            return order;
    }
    for (int i = 0; i < length; ++i) {
        if (const auto order = SvrCard::convertSuit(a[i]) <=> SvrCard::convertSuit(b[i]); std::is_neq(order))
            return order;
    }
    return std::strong_ordering::equal;
}

/// Cards under the name of their category: a `Combination` without the allocation.
struct RankedCards {
    CardHand category = CardHand::None;
    CardGroup cards;

    constexpr bool beats(const RankedCards& other) const {
        return category != other.category ? category > other.category : std::is_gt(compareCards(cards, other.cards));
    }

    Combination combination() const {
        if (!cards) return {};
        Combination result(cards.size() + 1, toInt(category));
        std::copy(cards.begin(), cards.end(), result.begin() + 1);
        return result;
    }
};

}  // namespace tresk

#pragma once

#include <array>
#include <compare>

#include "rules/card.h"

namespace tresk {

/// The categories of a hand's three rows.
struct CategoryTriple {
    CardHand bottom = CardHand::None;
    CardHand middle = CardHand::None;
    CardHand top = CardHand::None;

    friend constexpr auto operator<=>(const CategoryTriple&, const CategoryTriple&) = default;
};

/// What a bot thinks each triple of categories is worth; 0 for those it was not told about.
class BotStrategy {
public:
    constexpr float point(CategoryTriple triple) const { return isValid(triple) ? points_[indexOf(triple)] : 0; }

    /// A triple that names no three row categories is ignored.
    constexpr void setPoint(CategoryTriple triple, float point) {
        if (!isValid(triple)) return;
        points_[indexOf(triple)] = point;
        empty_ = false;
    }

    constexpr bool empty() const { return empty_; }

    friend constexpr bool operator==(const BotStrategy&, const BotStrategy&) = default;

private:
    static constexpr bool isValid(CategoryTriple triple) {
        return isRowCategory(triple.bottom) && isRowCategory(triple.middle) && isRowCategory(triple.top);
    }

    static constexpr int indexOf(CategoryTriple triple) {
        return (toInt(triple.bottom) * kRowCategoryCount + toInt(triple.middle)) * kRowCategoryCount +
               toInt(triple.top);
    }

    std::array<float, kRowCategoryCount * kRowCategoryCount * kRowCategoryCount> points_{};
    bool empty_ = true;
};

}  // namespace tresk

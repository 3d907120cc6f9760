#pragma once

#include <functional>

#include "rules/bot_strategy.h"
#include "rules/card_group.h"

namespace tresk {

/// One way to arrange a hand, with its rows classified.
struct AiInfoCompare {
    RankedCards bottom;
    RankedCards middle;
    RankedCards top;

    CategoryTriple categories() const { return {bottom.category, middle.category, top.category}; }
    CardList cards() const { return CardGroup(bottom.cards).append(middle.cards).append(top.cards).list(); }
};

namespace SvrHelper {

/// Visits the arrangements of 13 cards that a bot considers, strongest bottom row first. One may come up repeatedly.
void forEachBotCandidate(CardSet hand, const std::function<void(const AiInfoCompare&)>& visit);

}  // namespace SvrHelper
}  // namespace tresk

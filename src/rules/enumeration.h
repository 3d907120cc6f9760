#pragma once

#include <vector>

#include "rules/card_group.h"

namespace tresk::GameRuleHelper {

/// Every combination of one category in the cards, without kickers; none for a high card or a special.
/// The bots try them in this order.
std::vector<CardGroup> getAllCombine(CardSet cards, CardHand category);

}  // namespace tresk::GameRuleHelper

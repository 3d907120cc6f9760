#pragma once

#include <vector>

#include "rules/bot_strategy.h"

namespace tresk {

/// The arrangements between which a bot picks at random, worked out slowly with lists and no short cuts.
std::vector<CardList> plainBotChoices(CardList hand, const BotStrategy& strategy);

}  // namespace tresk

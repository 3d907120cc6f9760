#pragma once

#include <vector>

#include "rules/bot_strategy.h"

namespace tresk::strategy {

/// What a hand scored when it was arranged under one entry of the strategy.
struct Option {
    CategoryTriple key;
    float points = 0;
};

/// The options of one simulated hand.
using Sample = std::vector<Option>;

/// Every triple of categories that rows in order can have.
std::vector<CategoryTriple> possibleTriples();

/// The strategy that scores most over the samples. A bot takes the option with the most points, so only the order of
/// the entries matters: it starts from their mean scores and is improved by moving one entry at a time.
BotStrategy fitStrategy(const std::vector<Sample>& samples);

}  // namespace tresk::strategy

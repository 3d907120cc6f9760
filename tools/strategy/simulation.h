#pragma once

#include <vector>

#include "fit.h"

namespace tresk::strategy {

/// Deals four hands so many times and scores every option of every hand against the other three: half the time as the
/// greedy arrangement sets them, and half the time as bots with the strategy do.
std::vector<Sample> simulateOptions(int deals, const BotStrategy& opponents);

/// A mean with its standard error.
struct Estimate {
    double mean = 0;
    double error = 0;
};

/// The points a hand that a bot scores more than the greedy arrangement of the same cards, against one opponent.
/// Scoring is zero-sum, so the figure is the same whether that opponent is greedy or a bot.
Estimate measureGain(int deals, const BotStrategy& strategy);

}  // namespace tresk::strategy

/*
 * Times three routines of the rules: finding the combination of a five-card row, arranging a bot's
 * hand and checking a beginner's deal. Inputs are prepared outside the measured lambdas, and
 * results go to DoNotOptimize so that the compiler cannot drop the calls. The two bot benchmarks
 * fetch the strategy data before their loops, which keeps the cost of a first fetch out of the
 * figures.
 */
#include "bare_engine.h"
#include "figures.h"
#include "rules/bot_hand.h"
#include "rules/deal.h"
#include "rules/game_rule_helper.h"
#include "rules/svr_bot_helper.h"

namespace tresk::bench {
namespace {

/// Enough different rows that the branch predictor cannot learn them.
constexpr int kRowsInBatch = 50'000;

void classifyRows(benchmark::State& state) {
    std::vector<CardList> rows(kRowsInBatch);
    for (CardList& row : rows) {
        const CardList deck = SvrHelper::initAllCardIndexes();
        row.assign(deck.begin(), deck.begin() + kLongRowSize);
    }
    Timings batches;
    for (auto _ : state) {
        batches.measure([&] {
            for (const CardList& row : rows) benchmark::DoNotOptimize(GameRuleHelper::getHighestCombination(row));
        });
    }
    // One sample is a whole batch, hence the division: a batch of 5 ms is 100 ns a row.
    report("getHighestCombination of five cards, mean", batches.mean() / kRowsInBatch, Unit::Nanoseconds, 100);
}
BENCHMARK(classifyRows)->Iterations(100)->Unit(benchmark::kMillisecond);

void arrangeBotHands(benchmark::State& state) {
    const BareEngine engine;
    SvrBotHelper::getBotStrategyData();
    Timings timings;
    Deal deal;
    for (auto _ : state) {
        // Dealing stays outside the measurement, and one deal serves a run for each of its hands.
        if (deal.empty()) deal = SvrHelper::simpleTreskDealCard(4);
        timings.measure([&] { benchmark::DoNotOptimize(SvrHelper::aiBotHand(deal.back())); });
        deal.pop_back();
    }
    report("aiBotHand, mean", timings.mean(), Unit::Microseconds, 100);
    report("aiBotHand, worst of a million hands", timings.worst(), Unit::Milliseconds, 4);
}
// The label of the worst case above names this count, so the two must change together.
BENCHMARK(arrangeBotHands)->Iterations(1'000'000)->Unit(benchmark::kMicrosecond);

/// The poorest beginner is spared the most deals, so this one takes the most trials.
void checkBeginnersDeals(benchmark::State& state) {
    const BareEngine engine;
    SvrBotHelper::getBotStrategyData();
    Timings timings;
    for (auto _ : state) timings.measure([] { benchmark::DoNotOptimize(SvrHelper::checkDealCard(4, 0, 1000, 1000)); });
    report("Beginner's deal check at four seats, 99th percentile", timings.percentile(99), Unit::Milliseconds, 3);
}
BENCHMARK(checkBeginnersDeals)->Iterations(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tresk::bench

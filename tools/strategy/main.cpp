// Works out the bots' strategy by simulation:  tresk-strategy resources/data/bot_strategy.json

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/platform/random.h"
#include "engine/storage/files.h"
#include "simulation.h"

namespace tresk::strategy {
namespace {

// Fit's points are 100, 110, 120 and so on, so printing them without decimals loses nothing.
// Doubled braces in the format come out as single ones.
std::string toJson(const BotStrategy& strategy) {
    std::vector<std::string> rows;
    for (const CategoryTriple triple : possibleTriples()) {
        rows.push_back(fmt::format(R"(  {{"bottom": {}, "middle": {}, "top": {}, "point": {:.0f}}})",
                                   toInt(triple.bottom), toInt(triple.middle), toInt(triple.top),
                                   strategy.point(triple)));
    }
    return fmt::format("[\n{}\n]\n", fmt::join(rows, ",\n"));
}

/// A short first round gives the long one sensible bots to play against.
BotStrategy learn(int deals) {
    // With the default 200,000 deals, the first round plays 20,000 against a strategy with no
    // points set, and its result plays the bots' hands in the second. The smallest count that the
    // command line accepts, 100, still leaves 10 deals for the first round.
    const BotStrategy rough = fitStrategy(simulateOptions(deals / 10, BotStrategy()));
    return fitStrategy(simulateOptions(deals, rough));
}

}  // namespace
}  // namespace tresk::strategy

int main(int argc, char** argv) {
    using namespace tresk::strategy;

    std::string output;
    int deals = 200'000;
    unsigned seed = 1;
    CLI::App app("Works out the bots' strategy table by simulation.");
    app.add_option("output", output, "The JSON file to write")->required();
    app.add_option("--deals", deals, "Deals of four hands to learn from")->check(CLI::Range(100, 10'000'000));
    app.add_option("--seed", seed, "The seed of the deals");
    CLI11_PARSE(app, argc, argv);

    engine::random::generator().seed(seed);
    const tresk::BotStrategy strategy = learn(deals);
    // The table is saved before it is measured, so a failed write ends the run without the second
    // simulation.
    if (!engine::replaceFile(std::filesystem::absolute(output), toJson(strategy))) {
        fmt::print(stderr, "Cannot write {}\n", output);
        return EXIT_FAILURE;
    }
    // The generator is not seeded again, so these deals carry on from where learning stopped
    // instead of repeating its hands.
    const auto [gain, error] = measureGain(deals / 2, strategy);
    fmt::print("On fresh deals a bot scores {:.3f} +- {:.3f} points a hand more than the greedy arrangement.\n", gain,
               error);
}

/*
 * Offers three stress runs as subcommands of one program and turns the outcome into an exit code.
 * A table pairs each run's function with its help texts and default plan, the parser writes the
 * options into that plan, and the chosen function then receives it.
 */
#include <CLI/CLI.hpp>

#include "hosts/desktop/options.h"
#include "tools/stress/runs.h"

namespace {

using tresk::stress::Plan;

// The plan holds the defaults until parsing overwrites them in place.
struct Subcommand {
    const char* name;
    const char* purpose;
    const char* countOption;
    const char* batchHelp;
    bool (*run)(const Plan&);
    Plan plan;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace tresk;
    constexpr const char* kProgramName = "tresk-stress";

    // The parser keeps references to these plans, so the array must stay in place until parsing is
    // done. For kills, 500 in batches of 10 means 50 seeds.
    Subcommand subcommands[] = {
        {"monkey",
         "Random input, checking the gold, the way to the lobby, resources and leaks",
         "--events",
         "Events for each seed",
         stress::runMonkey,
         {.count = 1'000'000, .batch = 5000}},
        {"kills",
         "SIGKILL during play, purchases and claims, checking what the next start finds",
         "--kills",
         "Kills for each seed",
         stress::runKills,
         {.count = 500, .batch = 10}},
        {"soak",
         "Match after match with trips to the lobby, checking live objects and memory",
         "--matches",
         "Matches for each visit to a table",
         stress::runSoak,
         {.count = 1000, .batch = 10}},
    };

    CLI::App commandLine("Treats Tresk roughly on a virtual clock, and fails when it finds a fault.", kProgramName);
    commandLine.require_subcommand(1);
    for (Subcommand& each : subcommands) {
        CLI::App& options = *commandLine.add_subcommand(each.name, each.purpose);
        // Options copy these defaults when they are added, so this must come before them. It makes
        // the help show each default value.
        options.option_defaults()->always_capture_default();
        options.add_option(each.countOption, each.plan.count, "How many in all")->check(CLI::PositiveNumber);
        options.add_option("--batch", each.plan.batch, each.batchHelp)->check(CLI::PositiveNumber);
        options.add_option("--seed", each.plan.seed, "The first seed");
        options.add_flag("--trace", each.plan.trace, "Print each step");
        addRemoteConfigOption(options, each.plan.remoteConfig);
    }
    if (const auto exitCode = parseCommandLine(commandLine, argc, argv)) return *exitCode;

    try {
        for (const Subcommand& each : subcommands) {
            // Exactly one subcommand is required, so one run takes place, and its false result
            // becomes the failure code.
            if (commandLine.got_subcommand(each.name) && !each.run(each.plan)) return EXIT_FAILURE;
        }
    } catch (const std::runtime_error& error) {
        // A Fault is a runtime error too, so one that a run lets through ends here with its
        // message.
        return fail(kProgramName, error.what());
    }
    return EXIT_SUCCESS;
}

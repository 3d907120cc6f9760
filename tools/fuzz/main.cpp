/*
 * Runs a chosen target on cases with consecutive seeds and reports the ones that fail. Cases go in
 * batches, each batch in one child process; a failed batch is run again case by case to find the
 * culprits. A replay instead runs a single case in this process and leaves its folder behind. A
 * case gets nothing but its seed and a folder, which is why a printed seed is enough to repeat it.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <chrono>
#include <map>

#include "engine/ref.h"
#include "engine/storage/files.h"
#include "hosts/desktop/options.h"
#include "tools/drive/temp_dir.h"
#include "tools/fuzz/isolation.h"
#include "tools/fuzz/target.h"

namespace tresk::fuzz {
namespace {

constexpr const char* kProgramName = "tresk-fuzz";
constexpr std::uint32_t kBatchSize = 25;

// Holds functions that make targets, so that only the chosen one is built.
const std::map<std::string, Target (*)()> kTargets = {
    {"remote", makeRemoteTarget},
    {"store", makeStoreTarget},
    {"requests", makeRequestTarget},
    {"files", makeFileTarget},
};

struct Settings {
    std::string target;
    std::uint32_t seed = 1;
    std::uint32_t cases = 100;
    double seconds = 0;
    double patience = 60;
    std::filesystem::path replayFolder;
};

void runCase(const Target& target, std::uint32_t seed, const std::filesystem::path& folder, double patience) {
    Case thisCase{Dice(seed), folder};
    runWatched([&] { target(thisCase); }, patience);
    // Checked once the target has returned and its engine is gone. In a child the exception ends
    // the process with an abort; in a replay it reaches main() as an error.
    if (Ref::liveCount() != 0) throw std::runtime_error("objects outlived the engine");
}

/// Runs the cases in one process. When that fails, gives what it wrote.
std::optional<std::string> tryCases(const Target& target, std::uint32_t first, std::uint32_t count, double patience) {
    // Belongs to the parent. The child leaves through std::exit(), which runs no local
    // destructors, so the folder lasts until the log has been read.
    const TempDir folder;
    const std::filesystem::path log = folder.path() / "log";
    const auto work = [&] {
        // Comparing with != lets the seeds wrap around: from 4294967290, a count of 25 stops
        // before seed 19.
        for (std::uint32_t seed = first; seed != first + count; ++seed) {
            runCase(target, seed, folder.path() / std::to_string(seed), patience);
        }
    };
    // An unreadable log becomes an empty text, which still counts as a failure; only nullopt means
    // success.
    return runApart(work, log) ? std::nullopt : std::optional(readWholeFile(log).value_or(""));
}

/// A new process costs more than most cases, so they get one each only after their batch has failed.
int countFailures(const Target& target, std::uint32_t first, std::uint32_t count, const Settings& settings) {
    const std::optional<std::string> batchLog = tryCases(target, first, count, settings.patience);
    if (!batchLog) return 0;
    int failures = 0;
    for (std::uint32_t seed = first; seed != first + count; ++seed) {
        if (const auto log = tryCases(target, seed, 1, settings.patience)) {
            fmt::print("{}FAILED: {} {} --seed {} --replay FOLDER\n\n", *log, kProgramName, settings.target, seed);
            ++failures;
        }
    }
    // If two cases of a batch fail alone, the result is 2. If none does, they fail only in
    // company, and the batch is reported and counted as one failure.
    if (failures > 0) return failures;
    fmt::print("{}FAILED only together: --seed {} --cases {}\n\n", *batchLog, first, count);
    return 1;
}

int runCases(const Target& target, const Settings& settings) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(settings.seconds);
    const bool isTimed = settings.seconds > 0;
    std::uint32_t done = 0;
    int failures = 0;
    while (isTimed ? std::chrono::steady_clock::now() < deadline : done < settings.cases) {
        // Sixty cases run as 25, 25 and 10. A timed run takes full batches and looks at the clock
        // only between them, so it can end late.
        const std::uint32_t count = isTimed ? kBatchSize : std::min(kBatchSize, settings.cases - done);
        failures += countFailures(target, settings.seed + done, count, settings);
        done += count;
    }
    fmt::print("{}: {} cases from seed {}, {} failed\n", settings.target, done, settings.seed, failures);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int run(const Settings& settings) {
    // Comes first because child processes inherit the environment as it is when they are forked.
    cutOffNetwork();
    const Target target = kTargets.at(settings.target)();
    if (settings.replayFolder.empty()) return runCases(target, settings);
    // Not forked, so error output goes to the terminal and a crash ends this very process.
    runCase(target, settings.seed, std::filesystem::absolute(settings.replayFolder), settings.patience);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tresk::fuzz

int main(int argc, char** argv) {
    using namespace tresk::fuzz;
    CLI::App commandLine("Feeds Tresk bad data, and reports each case that crashes or hangs.", kProgramName);
    Settings settings;
    // The check rejects unknown names, so the lookup in run() finds its target.
    commandLine.add_option("target", settings.target, "What to spoil")->required()->check(CLI::IsMember(kTargets));
    commandLine.add_option("--seed", settings.seed, "Seed of the first case; the others count up")
        ->capture_default_str();
    commandLine.add_option("--cases", settings.cases, "How many cases to run")->capture_default_str();
    commandLine.add_option("--seconds", settings.seconds, "Run for this long instead");
    commandLine.add_option("--patience", settings.patience, "Seconds of processor time after which a case hangs")
        ->capture_default_str();
    commandLine.add_option("--replay", settings.replayFolder, "Run one case in this process and keep its data here")
        ->check(CLI::NonexistentPath);
    if (const auto exitCode = tresk::parseCommandLine(commandLine, argc, argv)) return *exitCode;

    try {
        return run(settings);
    } catch (const std::runtime_error& error) {
        return tresk::fail(kProgramName, error.what());
    }
}

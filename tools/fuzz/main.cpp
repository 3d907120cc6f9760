#include <fmt/core.h>

#include <CLI/CLI.hpp>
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
    if (Ref::liveCount() != 0) throw std::runtime_error("objects outlived the engine");
}

bool passes(const Target& target, std::uint32_t seed, const Settings& settings) {
    const TempDir folder;
    const std::filesystem::path log = folder.path() / "log";
    if (runApart([&] { runCase(target, seed, folder.path(), settings.patience); }, log)) return true;
    fmt::print("{}FAILED: {} {} --seed {} --replay FOLDER\n\n", readWholeFile(log).value_or(""), kProgramName,
               settings.target, seed);
    return false;
}

int runCases(const Target& target, const Settings& settings) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(settings.seconds);
    std::uint32_t count = 0;
    int failures = 0;
    for (; settings.seconds > 0 ? std::chrono::steady_clock::now() < deadline : count < settings.cases; ++count) {
        failures += !passes(target, settings.seed + count, settings);
    }
    fmt::print("{}: {} cases from seed {}, {} failed\n", settings.target, count, settings.seed, failures);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int run(const Settings& settings) {
    cutOffNetwork();
    const Target target = kTargets.at(settings.target)();
    if (settings.replayFolder.empty()) return runCases(target, settings);
    runCase(target, settings.seed, std::filesystem::absolute(settings.replayFolder), settings.patience);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tresk::fuzz

int main(int argc, char** argv) {
    using namespace tresk::fuzz;
    CLI::App commandLine("Feeds Tresk bad data, and reports each case that crashes or hangs.", kProgramName);
    Settings settings;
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

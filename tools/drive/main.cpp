/*
 * Reads commands from standard input, runs each on one game driver and prints its result before
 * reading the next. The options are settled first, then the data folder, then the driver, since
 * each needs the one before. The end of the input closes the game, and a failure to launch or to
 * save becomes the exit code.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "tools/drive/commands.h"
#include "tools/drive/driver.h"
#include "tools/drive/temp_dir.h"

int main(int argc, char** argv) {
    using namespace tresk;
    constexpr const char* kProgramName = "tresk-drive";
    constexpr double kLatestTime = 1e11;

    CLI::App commandLine("Runs Tresk on a virtual clock: one command a line in, one line of JSON out.", kProgramName);
    DriverOptions options;
    addOptions(commandLine, options.desktop);
    commandLine.add_option("--seed", options.seed, "Seed of every random choice")->capture_default_str();
    commandLine.add_option("--time", options.time, "The wall clock at the start, in seconds since the epoch")
        ->check(CLI::Range(0.0, kLatestTime));
    commandLine.add_flag("--offline", options.offline, "The device reports no internet");
    commandLine.add_flag("--render", options.render, "Draw off screen; needed by shot");
    commandLine.add_flag("--server-only", options.serverOnly, "An empty scene and a set-up server, without the splash");
    commandLine.footer("Without --data-dir nothing is kept. docs/driver.md lists the commands.");
    if (const auto exitCode = parseCommandLine(commandLine, argc, argv)) return *exitCode;

    try {
        // Declared before the driver and therefore destroyed after it, so the folder is still
        // there while the game closes and saves.
        std::optional<TempDir> scratch;
        if (options.desktop.dataDir.empty()) options.desktop.dataDir = scratch.emplace().path();
        Driver driver(options);
        // std::endl flushes each answer, so a caller that waits for it before sending the next
        // command is not left hanging.
        for (std::string line; std::getline(std::cin, line);) std::cout << executeCommand(driver, line) << std::endl;
        // Closed by hand because the destructor could not report that the game was not saved.
        if (const auto problem = driver.close()) return fail(kProgramName, saveFailure(*problem));
    } catch (const std::runtime_error& error) {
        return fail(kProgramName, error.what());
    }
    return EXIT_SUCCESS;
}

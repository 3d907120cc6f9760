/*
 * Reads the command line and plays the game with what it says. The options start out with the
 * folder found from the environment, parsing may replace it, and the result of the play becomes
 * the exit code.
 */
#include <CLI/CLI.hpp>

#include <csignal>

#include "hosts/desktop/desktop_program.h"
#include "hosts/desktop/os.h"

int main(int argc, char** argv) {
    using namespace tresk;
    // A file that grows past its limit is a failed write, which the store reports and retries.
    std::signal(SIGXFSZ, SIG_IGN);

    CLI::App commandLine("Tresk: arrange thirteen cards in three rows and beat the table.", kProgramName);
    Options options{.dataDir = os::findDataDir()};
    bool fullscreen = false;
    addOptions(commandLine, options);
    commandLine.add_flag("--fullscreen", fullscreen, "Fill the screen");
    commandLine.footer(
        "The game is saved in $XDG_DATA_HOME/tresk (~/.local/share/tresk) unless --data-dir is given.\n"
        "The mouse is the finger and Esc is the back key.");
    if (const auto exitCode = parseCommandLine(commandLine, argc, argv)) return *exitCode;
    // Checked only after parsing, because --data-dir can make up for the missing variable and
    // --help needs no folder.
    if (options.dataDir.empty()) return fail(kProgramName, "HOME is not set: give a data folder with --data-dir");
    return play(options, fullscreen);
}

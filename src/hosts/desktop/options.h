#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "bridge/prelude.h"
#include "engine/geometry.h"

namespace CLI {
class App;
}

namespace tresk {

/// What the command line says to any program that runs the game.
struct Options {
    Size size{1280, 720};
    /// Empty unless given.
    std::filesystem::path dataDir;
    /// The text of the remote-configuration file, checked to be a JSON object; empty unless given.
    std::string remoteConfig;
    bool demoServices = false;
};

/// Adds --size, --data-dir, --remote-config and --demo-services.
void addOptions(CLI::App& commandLine, Options& options);
/// Adds --remote-config alone, which fills in the text of the file.
void addRemoteConfigOption(CLI::App& commandLine, std::string& remoteConfig);

/// Gives the exit code when the program is to stop here: after the help, or after one line on stderr.
std::optional<int> parseCommandLine(CLI::App& commandLine, int argc, const char* const* argv);

/// Writes "<program>: <problem>" to stderr as one line and gives the exit code of a failure.
int fail(std::string_view program, std::string problem);

}  // namespace tresk

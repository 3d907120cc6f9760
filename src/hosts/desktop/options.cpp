/*
 * Turns the command line into options through handlers that check each value while it is parsed. A
 * bad value throws a validation error, which parseCommandLine turns into one line on stderr and an
 * exit code. The handlers keep references to the caller's options, so those must live until
 * parsing is done.
 */
#include "hosts/desktop/options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>

#include "engine/storage/files.h"
#include "hosts/desktop/remote_values.h"

namespace tresk {
namespace {

constexpr int kShortestSide = 200;
constexpr int kLongestSide = 8192;

// The whole text has to be the number: "720p" stops short of the end and is refused. Empty text
// and a number too large for an int leave the side at 0, which the range check refuses.
std::optional<float> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, side).ptr != end || side < kShortestSide || side > kLongestSide) return {};
    return static_cast<float>(side);
}

Size parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    // Without an "x" the whole text is read as the width and the height stays empty, so the size
    // is refused. In "1280x720x2" the height is "720x2", which is refused too.
    const auto width = parseSide(text.substr(0, cross));
    const auto height = cross == text.npos ? std::nullopt : parseSide(text.substr(cross + 1));
    if (width && height) return {*width, *height};
    throw CLI::ValidationError(
        "--size", fmt::format("\"{}\" is not WIDTHxHEIGHT with sides of {} to {}", text, kShortestSide, kLongestSide));
}

std::string readRemoteConfig(const std::string& path) {
    // The file is read during parsing, so a bad one ends the program before the game starts.
    const auto text = readWholeFile(path);
    if (!text) throw CLI::ValidationError("--remote-config", "cannot read " + path);
    if (!RemoteValues::isObject(*text)) throw CLI::ValidationError("--remote-config", path + " is not a JSON object");
    return *text;
}

}  // namespace

void addOptions(CLI::App& commandLine, Options& options) {
    const auto add = [&](const char* name, const char* value, const char* help,
                         const std::function<void(const std::string&)>& take) {
        commandLine.add_option_function<std::string>(name, take, help)->type_name(value);
    };
    add("--size", "WxH", "Size of the window (default 1280x720)",
        [&](const std::string& text) { options.size = parseSize(text); });
    add("--data-dir", "DIR", "Folder of the saved game", [&](const std::string& path) {
        // An empty folder is refused here because main takes it to mean that no data folder could
        // be found.
        if (path.empty()) throw CLI::ValidationError("--data-dir", "the folder's name is empty");
        options.dataDir = path;
    });
    addRemoteConfigOption(commandLine, options.remoteConfig);
    commandLine.add_flag("--demo-services", options.demoServices,
                         "Labelled stand-ins for ads, sign-in, leaderboards and the review");
}

void addRemoteConfigOption(CLI::App& commandLine, std::string& remoteConfig) {
    const auto take = [&](const std::string& path) { remoteConfig = readRemoteConfig(path); };
    commandLine
        .add_option_function<std::string>("--remote-config", take,
                                          "JSON object that stands in for remote configuration")
        ->type_name("FILE");
}

std::optional<int> parseCommandLine(CLI::App& commandLine, int argc, const char* const* argv) {
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const CLI::ParseError& error) {
        return fail(commandLine.get_name(), fmt::format("{} (see --help)", error.what()));
    }
}

int fail(std::string_view program, std::string problem) {
    std::ranges::replace(problem, '\n', ' ');
    std::fputs(fmt::format("{}: {}\n", program, problem).c_str(), stderr);
    return EXIT_FAILURE;
}

}  // namespace tresk

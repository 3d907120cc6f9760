#pragma once

#include <filesystem>
#include <string_view>

namespace tresk::bench {

/// To time a whole process, tresk-bench starts itself with this option and a data folder.
inline constexpr std::string_view kFirstFrameOption = "--first-frame";

/// Starts the desktop program off screen and ends the process as soon as the first frame's pixels exist.
int showFirstFrame(const std::filesystem::path& dataDir);

}  // namespace tresk::bench

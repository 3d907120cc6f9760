#pragma once

#include <functional>

#include "hosts/desktop/frame_loop.h"
#include "hosts/desktop/options.h"

namespace tresk {

inline constexpr const char* kProgramName = "tresk";

/// The shape in which the game is laid out on a screen: the screen's own, unless that is narrower than 4:3 or wider
/// than 8:3, where the game is letterboxed.
Size fitFrame(Size screen);

using FrameLoop = std::function<void(Window&, Application&)>;

/// Plays the game in a window for as long as `loop` runs, and gives the program's exit code.
int play(const Options& options, bool fullscreen, const FrameLoop& loop = runFrameLoop);

}  // namespace tresk

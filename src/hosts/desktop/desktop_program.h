#pragma once

#include "hosts/desktop/options.h"

namespace tresk {

inline constexpr const char* kProgramName = "tresk";

/// The shape in which the game is laid out on a screen: the screen's own, unless that is narrower than 4:3 or wider
/// than 8:3, where the game is letterboxed.
Size fitFrame(Size screen);

/// Plays the game in a window until it is closed, and gives the program's exit code.
int play(const Options& options, bool fullscreen);

}  // namespace tresk

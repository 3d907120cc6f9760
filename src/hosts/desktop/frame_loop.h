#pragma once

#include "bridge/prelude.h"
#include "engine/platform/window.h"

namespace tresk {

/// Runs frames in real time until the window closes or the game ends. It sleeps between frames. While the window is
/// minimised the application is in the background, and nothing runs or is drawn.
void runFrameLoop(Window& window, Application& application);

}  // namespace tresk

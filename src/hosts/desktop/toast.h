#pragma once

#include <string>

namespace tresk {

/// Shows a notice at the foot of the screen for as long as it takes to read. It takes no input. Earlier notices move
/// up, and one with the same text gives way.
void showToast(const std::string& text);

}  // namespace tresk

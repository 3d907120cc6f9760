#pragma once

#include <string>
#include <string_view>

namespace tresk {

class Driver;

/// Carries out one line of tresk-drive's input and returns the answer: one line of JSON, {"error": ...} on failure.
std::string executeCommand(Driver& driver, std::string_view line);

}  // namespace tresk

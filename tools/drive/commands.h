#pragma once

#include <string>
#include <string_view>

namespace tresk {

class Driver;

/// Carries out one line of tresk-drive's input and returns the answer: one line of JSON, {"error": ...} on failure.
/// A failed commit of the store is told, once, in place of the answer of the command during which it happened.
std::string executeCommand(Driver& driver, std::string_view line);

/// How the failure to save is told.
std::string saveFailure(std::string_view problem);

}  // namespace tresk

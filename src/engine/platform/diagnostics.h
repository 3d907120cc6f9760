#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Faults in the packaged resources. Each is written to stderr once and remembered, so that tests can fail on it
/// while a player carries on.
namespace engine::diagnostics {

/// `kind` is "widget", "frame", "file" or "text".
void reportMissing(std::string_view kind, std::string_view name);
void reportDamaged(std::string_view file, std::string_view problem);

/// One line for each report since the director was made or clear() was called.
std::vector<std::string> reports();
void clear();

}  // namespace engine::diagnostics

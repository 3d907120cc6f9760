#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string encodeBase64(std::string_view bytes);
/// Skips characters outside the alphabet and stops at the first "=". Refuses only a last group of one character
/// followed by "=".
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace engine

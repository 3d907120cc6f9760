#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// The characters to draw for UTF-8 text. Each invalid byte becomes the replacement character, Vietnamese letters are
/// joined with their combining marks, a tab is a space, and other invisible characters but the newline are dropped.
std::u32string toDrawable(std::string_view utf8);

/// Each invalid byte becomes the replacement character.
std::u32string fromUtf8(std::string_view utf8);
std::string toUtf8(std::u32string_view characters);

}  // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// The characters to draw for UTF-8 text. Each invalid byte becomes the replacement character, Vietnamese letters are
/// joined with their combining marks, a tab is a space, and other invisible characters but the newline are dropped.
std::u32string toDrawable(std::string_view utf8);

/// Drawn as nothing: the controls but the newline, zero-width spaces and joiners, direction marks, variation selectors
/// and the byte order mark.
bool isInvisible(char32_t character);

/// Whether the character belongs to the one before it, as a combining mark, a variation selector, a skin tone or a
/// joiner does; the character after a joiner belongs to it too.
bool extendsCharacter(char32_t character);

/// The characters as a reader counts them, each with what extends it. Only the first can begin with a mark, when the
/// text does: that mark extends whatever came before the text.
std::vector<std::u32string> splitCharacters(std::u32string_view characters);

/// Each invalid byte becomes the replacement character.
std::u32string fromUtf8(std::string_view utf8);
std::string toUtf8(std::u32string_view characters);

}  // namespace engine

/*
 * Judges an address by its characters alone: a scheme of word characters, the separator, then a
 * rest of permitted ones.
 */
#include "core/url.h"

#include <algorithm>

namespace tresk::GameUtils {
namespace {

constexpr std::size_t kLongestUrl = 8192;
constexpr std::string_view kSeparator = "://";
constexpr std::string_view kUrlPunctuation = "-:@;?&=/%+.*!'(),${}^~[]`#|";

bool isWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Bytes outside ASCII match neither set, so such letters must come percent-encoded.
bool isUrlCharacter(char c) {
    return isWordCharacter(c) || kUrlPunctuation.find(c) != std::string_view::npos;
}

}  // namespace

bool validateURL(std::string_view text) {
    const std::size_t split = text.find(kSeparator);
    if (text.size() > kLongestUrl || split == std::string_view::npos) return false;
    const std::string_view scheme = text.substr(0, split);
    const std::string_view rest = text.substr(split + kSeparator.size());
    // `all_of` holds for an empty range, hence the separate tests for emptiness.
    return !scheme.empty() && !rest.empty() && std::ranges::all_of(scheme, isWordCharacter) &&
           std::ranges::all_of(rest, isUrlCharacter);
}

}  // namespace tresk::GameUtils

#pragma once

#include <string_view>

namespace tresk::GameUtils {

/// Tells an address, "scheme://rest" of at most 8,192 characters, from the name of a packaged picture.
bool validateURL(std::string_view text);

}  // namespace tresk::GameUtils

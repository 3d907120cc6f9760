#pragma once

#include <string>
#include <string_view>

#include "tools/fuzz/dice.h"

/// Values that a reader is unlikely to expect.
namespace tresk::fuzz {

/// Written as in JSON.
std::string oddNumber(Dice& dice);
/// Any bytes; often `usual` with something done to it.
std::string oddText(Dice& dice, std::string_view usual);
/// The JSON text of a value of any type.
std::string oddJson(Dice& dice);

/// A JSON string that keeps the bytes as they are, broken UTF-8 included.
std::string quote(std::string_view text);
std::string repeat(std::string_view text, std::size_t times);

}  // namespace tresk::fuzz

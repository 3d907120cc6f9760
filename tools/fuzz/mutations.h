#pragma once

#include <string>
#include <string_view>

#include "tools/fuzz/dice.h"

/// Ways to spoil good data. Those that know a format mostly keep it well formed, so that the damage gets past the
/// parser.
namespace tresk::fuzz {

/// Flips, overwrites, cuts out or truncates.
std::string mutateBytes(Dice& dice, std::string bytes);
/// Comments and trailing commas may be in the input. Members of `donor`, which is JSON too, may be grafted in.
std::string mutateJson(Dice& dice, std::string_view json, std::string_view donor = "{}");
/// For a property list with one element a line.
std::string mutatePropertyList(Dice& dice, std::string_view xml);

}  // namespace tresk::fuzz

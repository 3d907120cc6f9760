#pragma once

#include "tools/stress/dice.h"

namespace tresk::fuzz {

using stress::Dice;

}  // namespace tresk::fuzz

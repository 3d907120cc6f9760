#pragma once

#include <string>

#include "bridge/prelude.h"
#include "engine/actions/actions.h"
#include "engine/ref.h"

namespace engine {
class Text;
}  // namespace engine

/// The small effects that the parts of the result show have in common.
namespace tresk::ResultLook {

inline const std::string kFont = "ui/fonts/font_normal.fnt";
inline const std::string kBigBurst = "particle/test2.plist";
inline const std::string kSmallBurst = "particle/test3.plist";

/// The z-order of bursts and rising labels, which must not hide what they celebrate.
inline constexpr int kBehind = -1;

/// "x2" or "x3".
RefPtr<Text> createBonusLabel(float rate);

/// Gold that has reached a seat: it wobbles, swells to the scale and shrinks away.
Action sinkIntoSeat(float scale);

}  // namespace tresk::ResultLook

#pragma once

#include <functional>

#include "bridge/prelude.h"
#include "engine/scene/node.h"

/// Small animations that draw the eye or answer a finger.
namespace tresk {

/// Hides the owner's "ImageNotify", or shows it and lets it bounce that many times.
void showNoticeBadge(Node& owner, bool on, int bounces = 2);

/// For a panel's touch handler: it sinks under the finger and springs back. After a touch that ended on it,
/// `afterTap` runs once it is back.
void animatePress(Node& panel, TouchPhase phase, std::function<void()> afterTap = {});

/// Endless: a gift box squashes and stretches about its scale at rest, taking `seconds` for each.
Action wobble(float seconds, Vec2 scale = {1, 1});
/// Endless: for the rays behind a prize.
Action turnSlowly();

}  // namespace tresk

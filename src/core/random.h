#pragma once

/// Draws from the engine's one generator, so that a seed replays a whole game.
namespace tresk::GameUtils {

/// From `low` to `high`, both included; `low` when the range is empty.
int randomIntInRange(int low, int high);
/// From `low` up to, but not including, `high`.
double randomDoubleInRange(double low, double high);

}  // namespace tresk::GameUtils

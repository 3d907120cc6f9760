#pragma once

namespace tresk {

/// The experience that one level takes.
struct LevelExp {
    int total = 0;  ///< From the very beginning.
    int need = 0;   ///< From the level below.
};

/// The player's level and the experience gathered inside it.
namespace SvrLevel {

/// Settles the level of a player who has none stored yet.
void initLevelExp();
LevelExp getLevelExp(int level);

/// A player without a stored level gets the one that the matches won and lost so far are worth.
int getLevel();
/// The progress inside the player's level.
int getLevelExp();
/// The progress at which the player's next level is reached.
int getNextLevelExp();
void addLevelExp(int experience);

}  // namespace SvrLevel
}  // namespace tresk

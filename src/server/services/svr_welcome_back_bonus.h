#pragma once

#include <vector>

namespace tresk {

/// The gold for having been away at least this many days.
struct WelcomeBackStep {
    int days = 0;
    double gold = 0;
};

/// The gift for a player who returns after some days, from a table in remote configuration.
namespace SvrWelcomeBackBonus {

bool isWelcomeBackEnable();
/// Every step for the level, whether the bonus is on or not.
std::vector<WelcomeBackStep> getWelcomeBackBonus(int level);
/// The step that is due; zeros when none is.
WelcomeBackStep getWelcomeBackBonus(int level, double daysAway);

}  // namespace SvrWelcomeBackBonus
}  // namespace tresk

/*
 * Keeps the player's level and the progress inside it, and derives both from the match history
 * when no level is stored. A table of total experience, built once on first use, sets what each
 * level needs and where levels end. Reading the level can therefore write to the store, and the
 * match counts must be loaded before the first read.
 */
#include "server/services/svr_level.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/encoded_storage.h"
#include "core/globals.h"
#include "core/numbers.h"

namespace tresk::SvrLevel {
namespace {

using namespace GameUtils;

constexpr std::string_view kLevelKey = "user_level";
constexpr std::string_view kProgressKey = "user_levelexp";

constexpr double kExpPerEarlierWin = 10;
constexpr double kExpPerEarlierLoss = 2;

/// The total experience of every level from 0 up to the top one, at which an int is full. Single precision is part
/// of the formula: its rounding shows from level 3335 on.
const std::vector<int>& totals() {
    static const std::vector<int> kTotals = [] {
        // Levels 0 and 1 cost nothing. Level 2 adds 30 + 6 for a total of 36, and level 3 adds 30
        // + 9 for a total of 75.
        std::vector<int> table{0, 0};
        for (int level = 2; table.back() < std::numeric_limits<int>::max(); ++level) {
            const float growth = static_cast<float>(10 * level) * 0.3f;
            table.push_back(saturate(growth + static_cast<float>(saturatingAdd(table.back(), 30))));
        }
        return table;
    }();
    return kTotals;
}

int topLevel() {
    return static_cast<int>(totals().size()) - 1;
}

void save(int level, int progress) {
    setDoubleForKeyUserDefault(kLevelKey, level);
    setDoubleForKeyUserDefault(kProgressKey, progress);
}

int deriveLevelFromHistory() {
    const int experience = std::max(0, saturate(kExpPerEarlierWin * s_winNumber + kExpPerEarlierLoss * s_loseNumber));
    // Three wins and five losses are worth 40, which lies between 36 and 75, so the player starts
    // at level 2 with a progress of 4.
    const auto notPassed = std::ranges::lower_bound(totals(), experience);
    const int level = std::max(1, static_cast<int>(notPassed - totals().begin()) - 1);
    save(level, experience - totals()[level]);
    return level;
}

}  // namespace

void initLevelExp() {
    getLevel();
}

LevelExp getLevelExp(int level) {
    if (level <= 1) return {};
    // Above the top level there is nothing left to need, so at the top getNextLevelExp returns 0.
    if (level > topLevel()) return {.total = totals().back(), .need = 0};
    return {.total = totals()[level], .need = totals()[level] - totals()[level - 1]};
}

int getLevel() {
    const int stored = saturate(getDoubleForKeyUserDefault(kLevelKey, -1));
    return stored < 1 ? deriveLevelFromHistory() : std::min(stored, topLevel());
}

int getLevelExp() {
    return std::max(0, saturate(getDoubleForKeyUserDefault(kProgressKey)));
}

int getNextLevelExp() {
    return getLevelExp(getLevel() + 1).need;
}

// One gain can pass several levels: 80 from an empty level 1 uses 36 and then 39, and ends at
// level 3 with 5. At the top level the progress just keeps adding up, and a negative gain never
// lowers the level.
void addLevelExp(int experience) {
    int level = getLevel();
    int progress = saturatingAdd(getLevelExp(), experience);
    while (level < topLevel() && progress >= getLevelExp(level + 1).need) progress -= getLevelExp(++level).need;
    save(level, progress);
}

}  // namespace tresk::SvrLevel

/*
 * Reads a table of levels from remote configuration and picks the gift for the days a player was
 * away. The overload with daysAway checks the switch and the minimum absence, then searches the
 * steps that the other overload finds for the level.
 */
#include "server/services/svr_welcome_back_bonus.h"

#include "bridge/remote_config.h"
#include "core/json.h"

namespace tresk::SvrWelcomeBackBonus {
namespace {

using namespace JsonHelper;

constexpr double kLeastDaysAway = 3;

/// Each step is a pair of integers, [days away, gold].
std::vector<WelcomeBackStep> readSteps(const JsonValue& entry) {
    std::vector<WelcomeBackStep> steps;
    for (const JsonValue& step : getArray(entry, "data")) {
        const auto pair = elements(step);
        // A malformed pair is dropped alone and the rest of the step table stays in use.
        if (pair.size() >= 2 && pair[0].IsInt() && pair[1].IsInt64()) {
            steps.push_back({pair[0].GetInt(), pair[1].GetDouble()});
        }
    }
    return steps;
}

}  // namespace

bool isWelcomeBackEnable() {
    return RemoteConfig::getBoolean("function_welcomeback_enable", false);
}

std::vector<WelcomeBackStep> getWelcomeBackBonus(int level) {
    const JsonValue entries = parseStringToJson(RemoteConfig::getString("function_welcomeback_data", "[]"));
    std::vector<WelcomeBackStep> steps;
    for (const JsonValue& entry : elements(entries)) {
        if (!entry.IsObject()) continue;
        // The break relies on entries sorted by rising lv. With entries for 1, 10 and 20, level 15
        // ends with the steps of 10, which replace those of 1.
        if (getInt(entry, "lv", 0) > level) break;
        steps = readSteps(entry);
    }
    return steps;
}

WelcomeBackStep getWelcomeBackBonus(int level, double daysAway) {
    if (daysAway < kLeastDaysAway || !isWelcomeBackEnable()) return {};
    WelcomeBackStep due;
    // Steps must rise by days: with 3, 7 and 14, an absence of 10 days pays the step of 7.
    for (const WelcomeBackStep& step : getWelcomeBackBonus(level)) {
        if (step.days > daysAway) break;
        due = step;
    }
    return due;
}

}  // namespace tresk::SvrWelcomeBackBonus

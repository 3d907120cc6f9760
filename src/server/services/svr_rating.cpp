/*
 * Decides when to offer the rating popup by testing the player's current figures against groups of
 * bounds. An offer loads the groups when none are held, stops when the stored state equals the
 * never-show value, and otherwise takes the first group whose bounds all hold. It then stores the
 * time and count of the showing, which come back as the figures "lm" and "sc" at the next offer,
 * so each showing can delay or prevent later ones. Submitting a valid number of stars stores the
 * never-show value.
 */
#include "server/services/svr_rating.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "bridge/remote_config.h"
#include "core/encoded_storage.h"
#include "core/json.h"
#include "core/numbers.h"
#include "core/run_state.h"
#include "core/time.h"
#include "server/server_offline.h"
#include "server/services/svr_level.h"
#include "server/services/svr_shop.h"
#include "server/services/svr_user_profile.h"

namespace tresk::SvrRating {
namespace {

using namespace GameUtils;
using namespace JsonHelper;

constexpr std::string_view kStateKey = "user_rating_state_new";
constexpr std::string_view kLastShownKey = "user_rating_show_last_time";
constexpr std::string_view kShowCountKey = "user_rating_show_count_new";

constexpr int kDefaultNeverShow = 100;
constexpr int kOpenAtLobby = 1;
constexpr int kOpenAtTable = 2;
constexpr int kMostStars = 5;

/// Bounds on one of the player's figures; a negative bound is none.
struct RatingObjectCondition {
    // One of the names listed in getConditionValue; any other name is compared as 0.
    std::string key;
    double min = -1;
    double max = -1;

    bool operator==(const RatingObjectCondition&) const = default;
};

// Holds when all its conditions hold, so a group with no enabled condition holds at any time.
struct RatingCondition {
    std::string name;
    std::vector<RatingObjectCondition> conditions;  ///< The enabled ones.

    bool operator==(const RatingCondition&) const = default;
};

/// Both are loaded again at the first question after the server was destroyed.
int _ratingStateNeverShow = kDefaultNeverShow;
std::vector<RatingCondition> _listRatingCondition;
TRESK_RUN_STATE(RunState::Scope::Server, _ratingStateNeverShow, _listRatingCondition);

// Appends to the list without clearing it, so it may run only while the list is empty. Data
// without a "condition" object leaves the list empty, and the next offer loads again.
void getDataConditionRatingPopup() {
    _ratingStateNeverShow = RemoteConfig::getInteger("function_rating_state_never_show", kDefaultNeverShow);
    const JsonValue data = getRemoteDocument("function_rating_condition", "list_condition_rating.json");
    const JsonValue& groups = getValue(data, "condition");
    if (!groups.IsObject()) return;

    for (const auto& [name, conditions] : groups.GetObject()) {
        if (!conditions.IsObject()) continue;
        // The reference stays valid because the inner loop grows only this group's own conditions,
        // not the outer list.
        RatingCondition& group = _listRatingCondition.emplace_back(RatingCondition{name.GetString()});
        for (const auto& [key, bounds] : conditions.GetObject()) {
            // A condition without an "enabled" entry counts as disabled.
            if (getInt(bounds, "enabled", 0) <= 0) continue;
            group.conditions.push_back({key.GetString(), getDouble(bounds, "min", -1), getDouble(bounds, "max", -1)});
        }
    }
}

// A percentage from 0 to 100: 3 wins and 1 loss give 3 * 100 / 4 = 75. No matches give 0 rather
// than a division by zero. Adding as floats keeps two large counts from overflowing an int.
double winRate() {
    const auto wins = static_cast<float>(SvrUserProfile::getCountWinMatchUser());
    const float matches = wins + static_cast<float>(SvrUserProfile::getCountLoseMatchUser());
    return matches == 0 ? 0 : wins * 100 / matches;
}

// Whole minutes, with the rest cut off, so 119 seconds count as 1.
double minutesSinceLastShown() {
    const double seconds = static_cast<double>(getCurrentTime()) - getDoubleForKeyUserDefault(kLastShownKey);
    return std::trunc(seconds / kSecondsPerMinute);
}

/// The figure that a key of the condition data stands for; 0 for an unknown key.
double getConditionValue(std::string_view key, int openAt) {
    // Built anew on each call, so the figures are current, but all of them are read even though
    // one is asked for. The two comparisons with openAt become 1 or 0: a minimum of 1 on "sig"
    // limits a group to the table, where openAt is 2.
    const std::map<std::string_view, double> figures{
        {"m", SvrUserProfile::getMoney()},
        {"lv", SvrLevel::getLevel()},
        {"wr", winRate()},
        {"ws", ServerOffline::_consecutiveWin},
        {"tmlt", SvrUserProfile::getTotalMatchCount()},
        {"mc1", SvrUserProfile::getMatchCount(1)},
        {"mc2", SvrUserProfile::getMatchCount(2)},
        {"mc3", SvrUserProfile::getMatchCount(3)},
        {"cu", SvrShop::getLastedAlreadyBuyCity()},
        {"wbm", ServerOffline::_winBetMultiple},
        {"lm", minutesSinceLastShown()},
        {"sc", getCountShowRatingPopup()},
        {"mo", ServerOffline::_matchCountPerOneTimeEnterRoom},
        {"sig", openAt == kOpenAtTable},
        {"sil", openAt == kOpenAtLobby},
        {"wjr", ServerOffline::_winJackpotRound},
    };
    return figures.contains(key) ? figures.at(key) : 0;
}

std::string checkConditionToShowRatingPopup(int openAt) {
    const auto holds = [&](const RatingObjectCondition& condition) {
        const double value = getConditionValue(condition.key, openAt);
        // Both bounds are inclusive. With min 3 and max -1, a value of 3 or more holds and 2 does
        // not.
        return (condition.min < 0 || value >= condition.min) && (condition.max < 0 || value <= condition.max);
    };
    // The order of the groups is their priority, since the first that holds ends the search.
    for (const RatingCondition& group : _listRatingCondition) {
        if (std::ranges::all_of(group.conditions, holds)) return group.name;
    }
    return {};
}

}  // namespace

void initStateRating() {
    setIntegerForKeyUserDefault(kStateKey, 0);
}

int getStateRating() {
    return getIntegerForKeyUserDefault(kStateKey, 0);
}

int getCountShowRatingPopup() {
    return getIntegerForKeyUserDefault(kShowCountKey, 0);
}

std::string offerRatingPopup(int openAt) {
    // Loading comes before the state is tested, because it also sets the never-show value used in
    // that test.
    if (_listRatingCondition.empty()) getDataConditionRatingPopup();
    if (getStateRating() == _ratingStateNeverShow) return {};

    // Offered while the clock ran ahead: the wait before the next offer runs from now on.
    const auto now = static_cast<double>(getCurrentTime());
    if (getDoubleForKeyUserDefault(kLastShownKey) > now) setDoubleForKeyUserDefault(kLastShownKey, now);

    std::string group = checkConditionToShowRatingPopup(openAt);
    if (!group.empty()) {
        // Written after the conditions were tested, so those saw the time and count of the earlier
        // showings, not of this one.
        setDoubleForKeyUserDefault(kLastShownKey, now);
        setIntegerForKeyUserDefault(kShowCountKey, saturatingAdd(getCountShowRatingPopup(), 1));
    }
    return group;
}

void submitRating(int stars) {
    if (stars >= 1 && stars <= kMostStars) setIntegerForKeyUserDefault(kStateKey, _ratingStateNeverShow);
}

}  // namespace tresk::SvrRating

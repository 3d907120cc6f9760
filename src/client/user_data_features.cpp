/*
 * Answers whether optional features are on, reading the remote switches anew on each call, and
 * rations the daily news popup. The count of today's showings, the count of days and the news
 * version stay in the key-value store between calls, while the limits are loaded afresh whenever
 * they are needed. One method spends a showing, one adds a day, one clears today's count, and a
 * raised remote version starts both counts over.
 */
#include "bridge/call_to_other_language.h"
#include "bridge/remote_config.h"
#include "client/user_data.h"
#include "core/encoded_storage.h"
#include "core/time.h"
#include "engine/storage/key_value_store.h"
#include "server/services/svr_user_profile.h"

namespace tresk {
namespace {

constexpr std::string_view kNewsDaysKey = "dailynewsshowdaycount";
constexpr std::string_view kNewsTodayKey = "dailynewsshowcount";
constexpr std::string_view kNewsVersionKey = "dailynewsversion";

struct NewsLimits {
    int days;
    int perDay;
    int leastMatches;
    int leastVersionCode;

    static NewsLimits load() {
        using JsonHelper::getInt;
        const JsonValue news = JsonHelper::getRemoteDocument("function_news_popup_data", "news.json");
        return {getInt(news, "max_show_day", 3), getInt(news, "max_show_per_day", 1),
                getInt(news, "min_match_count", 50), getInt(news, "version_code", 0)};
    }

    // Both thresholds are inclusive: with the fallback of 50 matches, a player at 49 is refused
    // and one at 50 is let in.
    bool admitPlayer(int versionCode) const {
        return RemoteConfig::getBoolean("function_news_popup_enable", false) && versionCode >= leastVersionCode &&
               SvrUserProfile::getTotalMatchCount() >= leastMatches;
    }
};

double now() {
    return static_cast<double>(GameUtils::getCurrentTime());
}

}  // namespace

bool UserData::isEnableShowRatingPopup() const {
    return CallToOtherLanguage::checkInternet() && RemoteConfig::getBoolean("function_rating_enable", false);
}

bool UserData::isEnableGameCenterPopup() const {
    return RemoteConfig::getBoolean("function_game_center_enable", true);
}

bool UserData::isEnableSuggestUpdate() const {
    return RemoteConfig::getBoolean("function_suggest_update_enable", false);
}

bool UserData::isEnableLocalNotification() const {
    return RemoteConfig::getBoolean("function_local_notification_enable", false);
}

bool UserData::isEnableButtonRating() const {
    return RemoteConfig::getBoolean("function_rating_in_settings_enable", false);
}

bool UserData::isEventDecorEnabled() const {
    if (!RemoteConfig::getBoolean("function_event_decor_enable", false)) return false;
    const JsonValue event = JsonHelper::getRemoteDocument("function_event_decor_json", "event_decor_data.json");
    const double time = now();
    // Both ends of the span count as inside. A document without an end time reads it as 0, long
    // past, so the decoration stays off.
    return JsonHelper::getDouble(event, "start_time", 0) <= time && time <= JsonHelper::getDouble(event, "end_time", 0);
}

void UserData::updateNewsFunctionVersion() {
    const int version = RemoteConfig::getInteger("function_news_popup_version", 0);
    // An equal or lower remote version leaves the counters alone, so they are cleared once for
    // each rise.
    if (version <= store().getInt(kNewsVersionKey, 0)) return;
    store().setInt(kNewsTodayKey, 0);
    store().setInt(kNewsDaysKey, 0);
    store().setInt(kNewsVersionKey, version);
}

void UserData::resetNewsShowCounter() {
    // With the days used up, today's count must stay: clearing it would make room again in
    // shouldShowDailyNews(), which looks at the days only when today is full.
    if (store().getInt(kNewsDaysKey, 0) < NewsLimits::load().days) store().setInt(kNewsTodayKey, 0);
}

// A yes is counted at once, so asking twice can give yes and then no. With one showing a day and a
// stored count of 1, the same day gives no; a new day gives yes and stores 1 again, unless the
// days are used up.
bool UserData::shouldShowDailyNews(int versionCode) {
    const NewsLimits limits = NewsLimits::load();
    if (!limits.admitPlayer(versionCode) || !CallToOtherLanguage::checkInternet()) return false;

    const int shownToday = store().getInt(kNewsTodayKey, 0);
    const bool roomToday = shownToday < limits.perDay;
    if (!roomToday && store().getInt(kNewsDaysKey, 0) >= limits.days) return false;

    const bool newDay = GameUtils::dayDiff(now(), GameUtils::getDoubleForKeyUserDefault("last_login")) > 0;
    if (!newDay && !roomToday) return false;
    store().setInt(kNewsTodayKey, newDay ? 1 : shownToday + 1);
    return true;
}

void UserData::updateNewsShowCounter(int versionCode) {
    const NewsLimits limits = NewsLimits::load();
    const int days = store().getInt(kNewsDaysKey, 0);
    if (limits.admitPlayer(versionCode) && days < limits.days) store().setInt(kNewsDaysKey, days + 1);
}

}  // namespace tresk

/*
 * Keeps one stored JSON record, a time stamp and a count, and works out the gold for a video from
 * the count alone. updateWatchVideoCount clears a record from another day before it adds one. The
 * bonus getters do not check the date, so they speak for today only after that call or
 * resetWatchVideoBonus.
 */
#include "server/services/svr_video_ads.h"

#include <algorithm>

#include "core/encoded_storage.h"
#include "core/json_builder.h"
#include "core/numbers.h"
#include "core/time.h"

namespace tresk::SvrVideoAds {
namespace {

using namespace GameUtils;
using namespace JsonHelper;

constexpr std::string_view kRecordKey = "list_watched_videos";
constexpr std::string_view kNothingWatched = R"({"last_update":0,"watch_count":0})";

constexpr int kVideosPerDay = 9999;
constexpr double kFirstVideoGold = 50'000;
constexpr double kGoldPerVideoWatched = 5'000;
constexpr double kMostGold = 150'000;

// An absent record is first written with zeros, so the parser gets a whole object on the very
// first start too.
JsonValue load() {
    if (getStringForKeyUserDefault(kRecordKey).empty()) initWatchVideos();
    return parseStringToJson(getStringForKeyUserDefault(kRecordKey));
}

int getWatchedVideoCount() {
    return std::max(0, getInt(load(), "watch_count", 0));
}

void setTodaysCount(int count) {
    const auto now = static_cast<double>(getCurrentTime());
    setStringForKeyUserDefault(kRecordKey, JsonObject().add("last_update", now).add("watch_count", count).toString());
}

// Number 1 brings 50,000 and number 2 brings 50,000 + 2 * 5,000 = 60,000. From number 20 on the
// sum is held at 150,000, and 0 gives nothing.
double goldForVideo(int number) {
    if (number < 2) return number * kFirstVideoGold;
    return std::min(kFirstVideoGold + number * kGoldPerVideoWatched, kMostGold);
}

}  // namespace

void initWatchVideos() {
    setStringForKeyUserDefault(kRecordKey, kNothingWatched);
}

// A last_update of 0 marks a record that was never stamped, and it gets today's stamp here.
void resetWatchVideoBonus() {
    const double lastUpdate = getDouble(load(), "last_update", 0);
    if (lastUpdate == 0 || !isInSameDay(lastUpdate, static_cast<double>(getCurrentTime()))) setTodaysCount(0);
}

void updateWatchVideoCount() {
    resetWatchVideoBonus();
    setTodaysCount(saturatingAdd(getWatchedVideoCount(), 1));
}

bool isReachVideoWatchPerDay() {
    return getWatchedVideoCount() >= kVideosPerDay;
}

double getWatchVideoBonus() {
    return goldForVideo(getWatchedVideoCount());
}

double getNextWatchVideoBonus() {
    return isReachVideoWatchPerDay() ? 0 : goldForVideo(getWatchedVideoCount() + 1);
}

}  // namespace tresk::SvrVideoAds

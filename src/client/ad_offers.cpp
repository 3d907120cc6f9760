/*
 * Leads from a button or a collected reward to an ad. checkRewardedVideo answers whether a video
 * is ready and otherwise explains why not; playRewardedVideo does not check again, so it belongs
 * after a true answer. Once a video has paid, recordVideoReward raises both counters and reports
 * them.
 */
#include "client/ad_offers.h"

#include <algorithm>
#include <array>

#include "bridge/firebase.h"
#include "bridge/remote_config.h"
#include "client/ads_manager.h"
#include "client/user_data.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/text_manager.h"

namespace tresk {
namespace {

void explainNoVideo(VideoOffer offer) {
    std::array<void (*)(), 3> steps = {
        [] { AdsManager::getInstance().fetchRewardedAds(); },
        [] { Firebase::logOpenWatchVideo("not available"); },
        [] { CallToOtherLanguage::showAlert(text(TextId::VideoNotReady)); },
    };
    // Each kind of offer begins one step later than the one before it.
    std::ranges::rotate(steps, steps.begin() + static_cast<int>(offer));
    // Scene is 0 and runs fetch, log, alert; OutOfGoldPopup is 1 and runs log, alert, fetch;
    // LadderStep is 2 and runs alert, fetch, log. Reordering VideoOffer would change these
    // sequences.
    for (const auto step : steps) step();
}

void explainOffline(VideoOffer offer) {
    Firebase::logOpenWatchVideo("no internet");
    CallToOtherLanguage::showAlert(text(offer == VideoOffer::LadderStep ? TextId::TurnOnInternet : TextId::NoInternet));
}

}  // namespace

bool checkRewardedVideo(VideoOffer offer) {
    if (AdsManager::getInstance().isRewardedAdsAvailable()) return true;
    if (CallToOtherLanguage::checkInternet()) {
        explainNoVideo(offer);
    } else {
        explainOffline(offer);
    }
    return false;
}

void playRewardedVideo(VideoAdsRequestSourceEnum source) {
    Firebase::logOpenWatchVideo("available");
    AdsManager::getInstance().showRewardedAds(source);
}

void offerVideoForGold(VideoOffer offer) {
    if (checkRewardedVideo(offer)) playRewardedVideo(VideoAdsRequestSourceEnum::FreeGold);
}

void recordVideoReward(std::string_view place, double gold) {
    // Raised before it is passed, so after two videos this one is reported as number 3.
    Firebase::logGetMoneyWatchVideo(place, ++s_watchVideoCount, static_cast<float>(gold));
    s_totalWatchVideoCount = saturatingAdd(s_totalWatchVideoCount, 1);
    // Comes after the increase, so that the new total is already in place when saving starts.
    UserData::getInstance().saveWatchVideoNumber();
    Firebase::logTotalWatchVideoNumber(s_totalWatchVideoCount);
}

void showInterstitialAfterReward(const std::string& place) {
    if (!RemoteConfig::getBoolean("function_ads_show_get_rewards_enable", true)) return;
    // The false means that nobody waits for the end of this ad, so no InterstitialEnded event
    // follows for it.
    AdsManager::getInstance().showInterferingAds(UserData::getInstance().isEnableInterferingAds(), false, place);
}

}  // namespace tresk

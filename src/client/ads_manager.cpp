/*
 * Puts the s_enableShowAds switch in front of the Java ad calls and tracks the one interstitial
 * whose end somebody awaits. showInterferingAds records such a request in unanswered_;
 * callbackInterstitial clears it and posts InterstitialEnded, be it for a newer request, for an ad
 * that cannot be shown or from update once time is up. A timer drives update, which also loads
 * interstitials in advance.
 */
#include "client/ads_manager.h"

#include "client/game_utils.h"
#include "core/event_bus.h"
#include "core/globals.h"
#include "core/time.h"

namespace tresk {
namespace {

constexpr float kOverlaySeconds = 1;
constexpr float kPrefetchSeconds = 30;
constexpr int kAnswerSeconds = 4;
constexpr Timing kVideoRetries{.interval = 5, .repeats = 2, .delay = 2};

}  // namespace

AdsManager::AdsManager() {
    timers_.schedule("update", {.interval = 1}, [this](float seconds) { update(seconds); });
}

void AdsManager::initAds() {
    if (s_enableShowAds) CallToOtherLanguage::initAds();
}

void AdsManager::loadInterstitialAds() {
    if (s_enableShowAds) CallToOtherLanguage::loadInterstitialAds();
}

void AdsManager::fetchRewardedAds() {
    if (s_enableShowAds) CallToOtherLanguage::fetchRewardedAds();
}

bool AdsManager::isRewardedAdsAvailable() const {
    return s_enableShowAds && CallToOtherLanguage::isRewardedAdsAvailable();
}

void AdsManager::scheduleFetchVideo() {
    timers_.schedule("schedule_fetch_video", kVideoRetries, [this](float) {
        // A run does nothing once a video is ready or while the device is offline.
        if (!isRewardedAdsAvailable() && CallToOtherLanguage::checkInternet()) fetchRewardedAds();
    });
}

void AdsManager::showInterferingAds(bool show, bool wantCallback, const std::string& place) {
    // There is room for one request, so the earlier one is answered before the new one takes its
    // place.
    if (unanswered_) callbackInterstitial(unanswered_->place, false);
    if (wantCallback) unanswered_ = Request{place, GameUtils::getCurrentTime()};

    if (s_enableShowAds && show && CallToOtherLanguage::canShowInterstitialAds()) {
        showInterstitialAds(wantCallback, place);
    } else if (wantCallback) {
        // With no ad to wait for, the caller is answered at once, as if one had been closed.
        callbackInterstitial(place, true);
    }
}

void AdsManager::callbackInterstitial(const std::string& place, bool closed) {
    // An answer for another place, or one that comes after the request was cleared, is ignored.
    if (!unanswered_ || unanswered_->place != place) return;
    // place may refer into unanswered_ itself, as it does from update, so it is read here and not
    // after the reset. A late answer counts as closed even when false was passed.
    const InterstitialEnd end{place, closed || unanswered_->isOverdue()};
    // Before the event, whose observers may make the next request.
    unanswered_.reset();
    NotificationManager::getInstance().postNotification(EventID::InterstitialEnded, end);
}

void AdsManager::showInterstitialAds(bool wantCallback, const std::string& place) {
    if (!s_enableShowAds) return;
    // place is captured by value, so the callback does not depend on the caller's string still
    // being there.
    GameUtils::showAdsLoading(nullptr, kOverlaySeconds,
                              [wantCallback, place] { CallToOtherLanguage::showInterstitialAds(wantCallback, place); });
}

void AdsManager::showRewardedAds(VideoAdsRequestSourceEnum source) {
    if (!s_enableShowAds) return;
    GameUtils::showAdsLoading(nullptr, kOverlaySeconds, [source] { CallToOtherLanguage::showRewardedAds(source); });
}

void AdsManager::update(float seconds) {
    if (!s_enableShowAds) return;
    sincePrefetch_ += seconds;
    if (sincePrefetch_ > kPrefetchSeconds) {
        // Also reset when offline, so the next try is a full interval away.
        sincePrefetch_ = 0;
        if (CallToOtherLanguage::checkInternet()) loadInterstitialAds();
    }
    if (unanswered_ && unanswered_->isOverdue()) callbackInterstitial(unanswered_->place, false);
}

bool AdsManager::Request::isOverdue() const {
    // Exactly 4 is still in time; anything above it is overdue.
    return GameUtils::getCurrentTime() - time > kAnswerSeconds;
}

}  // namespace tresk

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "bridge/call_to_other_language.h"
#include "core/singleton.h"
#include "core/timers.h"

namespace tresk {

/// The one gate to advertising. While s_enableShowAds is off nothing reaches Java and nothing is available.
class AdsManager : public Singleton<AdsManager> {
public:
    AdsManager();

    void initAds();
    void loadInterstitialAds();
    void fetchRewardedAds();
    bool isRewardedAdsAvailable() const;
    /// Tries three more times, some seconds apart, to have a rewarded video ready.
    void scheduleFetchVideo();

    /// Shows an interstitial if `show` allows it and one is ready. With `wantCallback`, exactly one
    /// EventID::InterstitialEnded follows: when Java reports the end, when Java has been silent too long, when a newer
    /// request comes, or at once when nothing is shown.
    void showInterferingAds(bool show, bool wantCallback, const std::string& place);
    /// Ends the request for that place, if it still waits for its answer.
    void callbackInterstitial(const std::string& place, bool closed);

    /// Both ask Java after a second of the loading overlay. A reward comes through NativeCallBack.
    void showInterstitialAds(bool wantCallback, const std::string& place);
    void showRewardedAds(VideoAdsRequestSourceEnum source);

private:
    struct Request {
        std::string place;
        std::int64_t time;

        bool isOverdue() const;
    };

    void update(float seconds);

    std::optional<Request> unanswered_;
    float sincePrefetch_ = 0;
    Timers timers_;
};

}  // namespace tresk

#include "core/globals.h"

namespace tresk {

float s_resolution_ratio;
int s_versionCode;
std::string s_versionName;
bool s_enableShowAds;
bool s_enableSafeArea;
int s_showInterstitial;
int s_countShowInterstitial;
int s_startMatchCount;
int s_watchVideoCount;
int s_totalWatchVideoCount;
int s_winNumber;
int s_loseNumber;
std::string s_localNotficationData;

void resetGlobals() {
    s_resolution_ratio = 1;
    s_versionCode = 0;
    s_versionName = "0.0.0";
    s_enableShowAds = true;
    s_enableGameService = true;
    s_enableSafeArea = false;
    s_showInterstitial = 2;
    s_countShowInterstitial = 0;
    s_startMatchCount = 0;
    s_watchVideoCount = 0;
    s_totalWatchVideoCount = 0;
    s_winNumber = 0;
    s_loseNumber = 0;
    s_localNotficationData = "[]";
}

[[maybe_unused]] const bool kSetAtLoad = (resetGlobals(), true);

}  // namespace tresk

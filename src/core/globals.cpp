#include "core/globals.h"

#include "core/run_state.h"

namespace tresk {
namespace {

void setAtLoad() {
    s_resolution_ratio = 1;
    s_versionCode = 0;
    s_versionName = "0.0.0";
    s_enableShowAds = true;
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

}  // namespace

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

[[maybe_unused]] const bool kSetAtLoad = (setAtLoad(), true);

// The switch of the Java calls sits below the run state, so it is kept here with the other start-up switches.
TRESK_RUN_STATE(RunState::Scope::Game, s_resolution_ratio, s_versionCode, s_versionName, s_enableShowAds,
                s_enableGameService, s_enableSafeArea, s_showInterstitial, s_countShowInterstitial, s_startMatchCount,
                s_watchVideoCount, s_totalWatchVideoCount, s_winNumber, s_loseNumber, s_localNotficationData);

}  // namespace tresk

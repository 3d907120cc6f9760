#pragma once

#include <string>

#include "bridge/call_to_other_language.h"
#include "engine/geometry.h"

/// The values that many parts of the game read. Engine thread only.
namespace tresk {

inline constexpr Size kDesignResolution{960, 640};

/// The screen's width divided by its height.
extern float s_resolution_ratio;

// Set once at start-up, as is s_enableGameService
extern int s_versionCode;
extern std::string s_versionName;
extern bool s_enableShowAds;
extern bool s_enableSafeArea;

/// Matches between two interstitials, and matches since the last one.
extern int s_showInterstitial;
extern int s_countShowInterstitial;

// Counted in this run
extern int s_startMatchCount;
extern int s_watchVideoCount;

// Counted for all time; UserData loads and saves them
extern int s_totalWatchVideoCount;
extern int s_winNumber;
extern int s_loseNumber;

/// The JSON list of local notifications to schedule when the app goes to the background.
extern std::string s_localNotficationData;

// At the application's teardown each of them gets back the value that it has when the program loads.

}  // namespace tresk

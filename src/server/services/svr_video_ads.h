#pragma once

/// Gold for rewarded videos, which grows with the number watched that day.
namespace tresk::SvrVideoAds {

void initWatchVideos();
/// Forgets the videos of any day but today.
void resetWatchVideoBonus();
/// Counts one more video for today.
void updateWatchVideoCount();
bool isReachVideoWatchPerDay();

/// The gold for the video counted last.
double getWatchVideoBonus();
double getNextWatchVideoBonus();

}  // namespace tresk::SvrVideoAds

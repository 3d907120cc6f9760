#pragma once

#include <string>

#include "bridge/call_to_other_language.h"

/// The ways in which screens bring up ads.
namespace tresk {

/// Who offers a rewarded video.
enum class VideoOffer { Scene, OutOfGoldPopup, LadderStep };

/// True when a video is ready. Otherwise it tells the player why not, reports that, and asks for one if it can.
bool checkRewardedVideo(VideoOffer offer);
/// Reports the opening and plays a video that is ready.
void playRewardedVideo(VideoAdsRequestSourceEnum source);
/// The free-gold buttons: both of the above.
void offerVideoForGold(VideoOffer offer = VideoOffer::Scene);

/// Counts a video that has paid gold, for this run and for all time, and reports it.
void recordVideoReward(std::string_view place, double gold);

/// The interstitial that follows a collected reward, unless remote configuration has switched that off.
void showInterstitialAfterReward(const std::string& place);

}  // namespace tresk

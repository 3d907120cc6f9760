#pragma once

#include <string>
#include <string_view>

#include "bridge/prelude.h"

namespace tresk {

/// Why a rewarded video is shown. The number goes to Java and comes back with the reward.
enum class VideoAdsRequestSourceEnum : int { FreeGold = 1, SkipLadderWait = 2 };

/// While false, the Play Games calls do nothing and answer false.
inline bool s_enableGameService = true;

/// The device, store, advertising and Play Games services of the Java side. Where Java lacks a method, a command does
/// nothing and a question answers false, 0 or the empty text.
namespace CallToOtherLanguage {

bool checkStartup();
bool checkInternet();
bool hasSafeArea();
int getVersionCode();
/// "0.0.0" when Java does not say.
std::string getVersionName();
std::string getMyPackageName();
bool isPackageInstalled(std::string_view package);
void showAlert(std::string_view notice);
void copyToClipboard(std::string_view content);
void shareDataToMessenger(std::string_view title, std::string_view message);
void openAppInStore();
void openAnotherAppInStore(std::string_view package);
void openAnotherAppInStoreByLink(std::string_view link);
void showInAppReview(int ratingState, std::string_view condition);

void scheduleLocalNotification(std::string_view json);
void cancelAllLocalNotification();
void cleanAllLocalNotification();

bool willPlayBackgroundMusic();
void forceToRegisterAudioFocusListenner();

void initAds();
void loadAllAds();
void loadInterstitialAds();
bool canShowInterstitialAds();
void showInterstitialAds(bool wantCallback, std::string_view place);
void fetchRewardedAds();
bool isRewardedAdsAvailable();
bool showRewardedAds(VideoAdsRequestSourceEnum source);

bool havePlayGameService();
bool isPlayGameServiceSignedIn();
void signinPlayGameService();
void signoutPlayGameService();
void submitLeaderboardMoney(double money);
void submitLeaderboardLevel(double level);
void showLeaderBoardBillionaireClub();
void showLeaderBoardMillionaireClub();
void showLeaderBoardLevel();

}  // namespace CallToOtherLanguage
}  // namespace tresk

/*
 * Carries the game's requests to four Java classes: commands go through call and return nothing,
 * questions go through ask with the answer to use if Java has none. The functions keep no state
 * and check no arguments. Those for Play Games pass through tellPlayGames or askPlayGames, which
 * put s_enableGameService in front; the others, apart from hasSafeArea, go straight to Java.
 */
#include "bridge/call_to_other_language.h"

#include "engine/platform/java.h"

namespace tresk::CallToOtherLanguage {
namespace {

// The quoted names here and below are looked up on the Java side, so they must match it to the
// letter; the C++ compiler cannot notice a misspelling.
constexpr JavaClass kActivity("AppActivity");
constexpr JavaClass kAds("AdManager");
constexpr JavaClass kPlayGames("PlayGameService");
constexpr JavaClass kStore("StoreService");

void tellPlayGames(std::string_view method, const auto&... args) {
    // With the switch off the command is dropped and not kept for later, so a score sent meanwhile
    // is lost.
    if (s_enableGameService) kPlayGames.call(method, args...);
}

bool askPlayGames(std::string_view method) {
    // The switch is read first, so while it is off Java is not asked at all.
    return s_enableGameService && kPlayGames.ask(method, false);
}

}  // namespace

bool checkStartup() {
    return kActivity.ask("checkStartup", false);
}

bool checkInternet() {
    return kActivity.ask("checkInternet", false);
}

bool hasSafeArea() {
    // A fixed answer, with no call to Java.
    return false;
}

int getVersionCode() {
    return kActivity.ask("getVersionCode", 0);
}

std::string getVersionName() {
    return kActivity.ask("getVersionName", std::string("0.0.0"));
}

std::string getMyPackageName() {
    return kActivity.ask("getMyPackageName", std::string());
}

bool isPackageInstalled(std::string_view package) {
    return kActivity.ask("isPackageInstalled", false, package);
}

void showAlert(std::string_view notice) {
    kActivity.call("showAlert", notice);
}

void copyToClipboard(std::string_view content) {
    kActivity.call("copyToClipboard", content);
}

void shareDataToMessenger(std::string_view title, std::string_view message) {
    kActivity.call("shareDataToMessenger", title, message);
}

void openAppInStore() {
    kActivity.call("openAppInStore");
}

void openAnotherAppInStore(std::string_view package) {
    kActivity.call("openAnotherAppInStore", package);
}

void openAnotherAppInStoreByLink(std::string_view link) {
    kActivity.call("openAnotherAppInStoreByLink", link);
}

void showInAppReview(int ratingState, std::string_view condition) {
    // This goes to the store class, whereas openAppInStore and its relatives go to the activity.
    kStore.call("showInAppReview", ratingState, condition);
}

void scheduleLocalNotification(std::string_view json) {
    kActivity.call("scheduleLocalNotification", json);
}

void cancelAllLocalNotification() {
    kActivity.call("cancelAllLocalNotification");
}

void cleanAllLocalNotification() {
    kActivity.call("cleanAllLocalNotification");
}

bool willPlayBackgroundMusic() {
    return kActivity.ask("willPlayBackgroundMusic", false);
}

void forceToRegisterAudioFocusListenner() {
    kActivity.call("forceToRegisterAudioFocusListenner");
}

void initAds() {
    // Goes to the activity, unlike the ad calls below, which go to AdManager.
    kActivity.call("initAds");
}

void loadAllAds() {
    kAds.call("callLoadAllAds");
}

void loadInterstitialAds() {
    kAds.call("call_LoadInterstitialAds");
}

bool canShowInterstitialAds() {
    return kAds.ask("call_CanShowInterstitialAds", false);
}

void showInterstitialAds(bool wantCallback, std::string_view place) {
    kAds.call("call_ShowInterstitialAds", wantCallback, place);
}

void fetchRewardedAds() {
    kAds.call("call_FetchRewardedAds");
}

bool isRewardedAdsAvailable() {
    return kAds.ask("call_IsRewardedAdsAvailable", false);
}

bool showRewardedAds(VideoAdsRequestSourceEnum source) {
    // The source travels as its number, so FreeGold arrives in Java as 1 and SkipLadderWait as 2.
    return kAds.ask("call_ShowRewardedAds", false, static_cast<int>(source));
}

bool havePlayGameService() {
    return askPlayGames("havePlayGameService");
}

bool isPlayGameServiceSignedIn() {
    return askPlayGames("isSignedIn");
}

void signinPlayGameService() {
    tellPlayGames("signinPlayGameService");
}

void signoutPlayGameService() {
    tellPlayGames("signoutPlayGameService");
}

void submitLeaderboardMoney(double money) {
    // Java's name spells LeaderBoard with a capital B, which the C++ function does not.
    tellPlayGames("submitLeaderBoardMoney", money);
}

void submitLeaderboardLevel(double level) {
    tellPlayGames("submitLeaderBoardLevel", level);
}

void showLeaderBoardBillionaireClub() {
    tellPlayGames("showLeaderBoardBillionaireClub");
}

void showLeaderBoardMillionaireClub() {
    tellPlayGames("showLeaderBoardMillionaireClub");
}

void showLeaderBoardLevel() {
    tellPlayGames("showLeaderBoardLevel");
}

}  // namespace tresk::CallToOtherLanguage

/*
 * Sends analytics events to one Java class, each function handing its arguments on unchanged and
 * in the order of its parameters. The Java method is chosen by __func__, which holds the plain
 * name of the function around it: logOpenApp calls the Java method logOpenApp. Renaming a function
 * here therefore changes which Java method is called, and moving the call into a shared helper
 * would send the helper's name. Nothing is counted, stored or returned.
 */
#include "bridge/firebase.h"

#include "engine/platform/java.h"

namespace tresk::Firebase {

constexpr engine::JavaClass kAnalytics("FirebaseAnalyticsController");

void logGetMoneyDefault(std::string_view place, float gold) {
    kAnalytics.call(__func__, place, gold);
}

void logGetMoneyWatchVideo(std::string_view place, int videosThisRun, float gold) {
    // The count includes the video just paid, as recordVideoReward raises it before it calls.
    kAnalytics.call(__func__, place, videosThisRun, gold);
}

void logGetMoneyWelcomeBack(std::string_view place, int daysAway, float gold) {
    kAnalytics.call(__func__, place, daysAway, gold);
}

void logOpenAppRating() {
    kAnalytics.call(__func__);
}

void logOpenWatchVideo(std::string_view status) {
    // The ad offers send one of three texts: available, not available or no internet.
    kAnalytics.call(__func__, status);
}

void logOpenTutorial() {
    kAnalytics.call(__func__);
}

void logContinueToPlay(double bet, float betToGold) {
    kAnalytics.call(__func__, bet, betToGold);
}

void logClickAutoVask() {
    kAnalytics.call(__func__);
}

void logUnlockCity(std::string_view cityName, double goldBefore) {
    kAnalytics.call(__func__, cityName, goldBefore);
}

void logUnlockTable(std::string_view tableId, double goldBefore) {
    kAnalytics.call(__func__, tableId, goldBefore);
}

void logStartMatch(std::string_view cityId, std::string_view tableId, double gold, double bet, float betToGold,
                   float speedRate, int matchesThisRun) {
    // gold, bet, betToGold and speedRate are all numbers that convert into one another, so a
    // swapped pair would compile and only the figures would be wrong.
    kAnalytics.call(__func__, cityId, tableId, gold, bet, betToGold, speedRate, matchesThisRun);
}

void logUserProperties(std::string_view versionName, std::string_view moneyRange, int level, int won, int lost) {
    kAnalytics.call(__func__, versionName, moneyRange, level, won, lost);
}

void logWinResult(int score, std::string_view note, double goldChange, double gold, double bet, std::string_view cityId,
                  int matchesThisRun) {
    // Takes the same parameters in the same order as logLoseResult, so the method name alone tells
    // the result; goldChange keeps whatever sign the caller gives it.
    kAnalytics.call(__func__, score, note, goldChange, gold, bet, cityId, matchesThisRun);
}

void logLoseResult(int score, std::string_view note, double goldChange, double gold, double bet,
                   std::string_view cityId, int matchesThisRun) {
    kAnalytics.call(__func__, score, note, goldChange, gold, bet, cityId, matchesThisRun);
}

void logTotalWatchVideoNumber(int total) {
    // Takes the total over all runs, whereas logGetMoneyWatchVideo takes the count for this run.
    kAnalytics.call(__func__, total);
}

void logShowFullAds() {
    kAnalytics.call(__func__);
}

void logOpenApp(std::string_view app) {
    kAnalytics.call(__func__, app);
}

void logOpenRatingPopup(int ratingState, std::string_view condition) {
    kAnalytics.call(__func__, ratingState, condition);
}

void logClickButtonRatingPopup(int ratingState, std::string_view condition, int stars, std::string_view button,
                               std::string_view popup) {
    kAnalytics.call(__func__, ratingState, condition, stars, button, popup);
}

void logClickStarPopup(int ratingState, std::string_view condition, int stars) {
    kAnalytics.call(__func__, ratingState, condition, stars);
}

void logGameCenterAction(std::string_view package, int status) {
    kAnalytics.call(__func__, package, status);
}

void logClaimTimeBonus(int step, double gold, bool skippedWait, int rewardLevel) {
    kAnalytics.call(__func__, step, gold, skippedWait, rewardLevel);
}

void logClaimMailboxReward(std::string_view mailId, double gold) {
    kAnalytics.call(__func__, mailId, gold);
}

void logWinJackpot(std::string_view gameName, int seat, int round, double share, double bet) {
    kAnalytics.call(__func__, gameName, seat, round, share, bet);
}

void logChangeAvatar(std::string_view avatar) {
    kAnalytics.call(__func__, avatar);
}

void logSpendMoney(std::string_view reason, double gold) {
    // The amount is not negated for spending; the method name alone tells it from logEarnMoney.
    kAnalytics.call(__func__, reason, gold);
}

void logEarnMoney(std::string_view reason, double gold) {
    kAnalytics.call(__func__, reason, gold);
}

void logNetwork(bool online) {
    kAnalytics.call(__func__, online);
}

}  // namespace tresk::Firebase

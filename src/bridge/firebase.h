/*
 * Declares the analytics events as free functions that take plain values and return nothing, so a
 * caller never learns whether an event arrived. Their names are part of the contract with Java,
 * since each body passes its own name on. Texts come as string_view, so the caller must keep them
 * alive for the length of the call.
 */
#pragma once

#include <string_view>

/// Analytics events. Each goes straight to the Java method of the same name, and is dropped when there is none.
namespace tresk::Firebase {

void logGetMoneyDefault(std::string_view place, float gold);
void logGetMoneyWatchVideo(std::string_view place, int videosThisRun, float gold);
void logGetMoneyWelcomeBack(std::string_view place, int daysAway, float gold);
void logOpenAppRating();
// status says whether a video could be opened, so this is also sent when none was shown.
void logOpenWatchVideo(std::string_view status);
void logOpenTutorial();
void logContinueToPlay(double bet, float betToGold);
void logClickAutoVask();
void logUnlockCity(std::string_view cityName, double goldBefore);
void logUnlockTable(std::string_view tableId, double goldBefore);
void logStartMatch(std::string_view cityId, std::string_view tableId, double gold, double bet, float betToGold,
                   float speedRate, int matchesThisRun);
void logUserProperties(std::string_view versionName, std::string_view moneyRange, int level, int won, int lost);
// goldChange comes before gold and both are double, so a mix-up compiles.
void logWinResult(int score, std::string_view note, double goldChange, double gold, double bet, std::string_view cityId,
                  int matchesThisRun);
void logLoseResult(int score, std::string_view note, double goldChange, double gold, double bet,
                   std::string_view cityId, int matchesThisRun);
void logTotalWatchVideoNumber(int total);
void logShowFullAds();
void logOpenApp(std::string_view app);
// This event and the next two begin with the same pair of values, ratingState and condition.
void logOpenRatingPopup(int ratingState, std::string_view condition);
void logClickButtonRatingPopup(int ratingState, std::string_view condition, int stars, std::string_view button,
                               std::string_view popup);
void logClickStarPopup(int ratingState, std::string_view condition, int stars);
void logGameCenterAction(std::string_view package, int status);
void logClaimTimeBonus(int step, double gold, bool skippedWait, int rewardLevel);
void logClaimMailboxReward(std::string_view mailId, double gold);
void logWinJackpot(std::string_view gameName, int seat, int round, double share, double bet);
void logChangeAvatar(std::string_view avatar);
void logSpendMoney(std::string_view reason, double gold);
void logEarnMoney(std::string_view reason, double gold);
void logNetwork(bool online);

}  // namespace tresk::Firebase

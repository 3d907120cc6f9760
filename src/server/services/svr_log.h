#pragma once

#include <string_view>

namespace tresk {

/// Why the gold changed, under the name that analytics knows.
namespace MoneyReason {

inline constexpr std::string_view kEndMatch = "EndMatch";
inline constexpr std::string_view kJackpot = "Jackpot";
inline constexpr std::string_view kHitPot = "HitPot";
inline constexpr std::string_view kForceQuitMatch = "ForceQuitMatch";
inline constexpr std::string_view kBuyCity = "BuyCity";
inline constexpr std::string_view kBuyTable = "BuyTable";
inline constexpr std::string_view kVideoBonus = "VideoBonus";
inline constexpr std::string_view kSaviorBonus = "SaviorBonus";
inline constexpr std::string_view kClaimVideoReward = "ClaimVideoReward";
inline constexpr std::string_view kClaimHourlyReward = "ClaimHourlyReward";
inline constexpr std::string_view kClaimMailboxReward = "ClaimMailboxReward";
inline constexpr std::string_view kStartupBonus = "StartupBonus";
inline constexpr std::string_view kDailyBonus = "DailyBonus";
inline constexpr std::string_view kWelcomeBackBonus = "WelcomeBackBonus";

}  // namespace MoneyReason

/// Sums the gold earned and spent for each reason, and reports the sums to analytics from time to time.
namespace SvrLog {

void addEarnMoney(std::string_view reason, double amount);
/// The change is negative.
void addSpendMoney(std::string_view reason, double change);
/// Reports the sums and starts again from nothing.
void logEarnSpendMoney();

}  // namespace SvrLog
}  // namespace tresk

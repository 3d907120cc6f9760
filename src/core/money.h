#pragma once

#include <string>
#include <string_view>

namespace tresk {

inline constexpr double kMaxMoney = 999'999'999'999'999;

/// Amounts of gold as the player reads them: "." between groups of digits, "," before decimals.
namespace GameUtils {

/// "1.234.567"; from a trillion on in billions, "1234,56789 B".
std::string MoneyFormat(double amount, std::string_view prefix = {});
/// "999", "1,2K", "123,5M", "1.234,6B".
std::string MoneyFormatShortCut(double amount, std::string_view prefix = {});
/// Clamped to what a balance can be; NaN gives 0.
double unifyMoneyValue(double amount);
/// The name of a lucky match's multiplier, or of both when the rate is below 2.
std::string getBonusRateText(double rate);

}  // namespace GameUtils
}  // namespace tresk

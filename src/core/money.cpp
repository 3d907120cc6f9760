/*
 * Formats gold amounts for display, with a point between thousands and a comma before decimals,
 * and clamps balances to their permitted range. The formatters split an amount into sign and whole
 * magnitude, do the rest in integer arithmetic, and put the prefix before the sign.
 */
#include "core/money.h"

#include <algorithm>
#include <cstdint>

#include "core/numbers.h"
#include "core/text_manager.h"

namespace tresk::GameUtils {
namespace {

constexpr std::int64_t kBillion = 1'000'000'000;
constexpr std::int64_t kTrillion = 1000 * kBillion;
constexpr std::string_view kUnits[] = {"", "K", "M", "B"};
constexpr std::size_t kLargestUnit = std::size(kUnits) - 1;

std::int64_t magnitude(double amount) {
    return saturate<std::int64_t>(std::abs(amount));
}

std::string_view signOf(double amount) {
    return amount < 0 ? "-" : "";
}

// Recurses on the leading groups and pads each later one to three digits: 1005000 becomes
// "1.005.000".
std::string grouped(std::int64_t number) {
    if (number < 1000) return std::to_string(number);
    return fmt::format("{}.{:03}", grouped(number / 1000), number % 1000);
}

/// With up to five decimals.
std::string inBillions(std::int64_t number) {
    std::string digits = fmt::format("{},{:05}", number / kBillion, number % kBillion / 10'000);
    // The comma stops the stripping before it reaches zeros of the whole part: 2000,00000 shrinks
    // to "2000," and then loses the comma, while 1234,50000 becomes 1234,5.
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == ',') digits.pop_back();
    return digits;
}

/// It is the thousandths digit, not the hundredths, that rounds the tenths up.
std::int64_t inTenths(std::int64_t number, std::int64_t unitSize) {
    const std::int64_t thousandths = number / (unitSize / 1000);
    return thousandths / 100 + (thousandths % 10 >= 5 ? 1 : 0);
}

}  // namespace

std::string MoneyFormat(double amount, std::string_view prefix) {
    // No sign is needed, as the amount is positive here.
    if (amount >= kTrillion) return fmt::format("{}{} B", prefix, inBillions(magnitude(amount)));
    return fmt::format("{}{}{}", prefix, signOf(amount), grouped(magnitude(amount)));
}

std::string MoneyFormatShortCut(double amount, std::string_view prefix) {
    const std::int64_t number = magnitude(amount);
    std::size_t unit = 0;
    std::int64_t unitSize = 1;
    for (; unit < kLargestUnit && number >= unitSize * 1000; ++unit) unitSize *= 1000;

    // Below 1000 there is no fraction, and inTenths() would divide by zero for a unit size of 1.
    std::int64_t tenths = unit == 0 ? number * 10 : inTenths(number, unitSize);
    // Rounding can fill a unit: 999999 gives 10000 tenths of K, which is shown as 1M. B has no
    // successor, so there it stays 1.000B.
    if (tenths == 10'000 && unit < kLargestUnit) {
        tenths = 10;
        ++unit;
    }
    const std::string fraction = tenths % 10 == 0 ? "" : fmt::format(",{}", tenths % 10);
    return fmt::format("{}{}{}{}{}", prefix, signOf(amount), grouped(tenths / 10), fraction, kUnits[unit]);
}

double unifyMoneyValue(double amount) {
    // Negative amounts and NaN both fail the comparison and become 0.
    return amount > 0 ? std::min(amount, kMaxMoney) : 0;
}

std::string getBonusRateText(double rate) {
    if (rate >= 3) return text(TextId::BonusTriple);
    if (rate >= 2) return text(TextId::BonusDouble);
    // A rate below 2 names both bonuses, double first.
    return fmt::format("{0}/{1}", text(TextId::BonusDouble), text(TextId::BonusTriple));
}

}  // namespace tresk::GameUtils

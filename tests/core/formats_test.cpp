/*
 * Compares the text forms of money, links and count downs with fixed tables and rules. Money has a
 * full and a short form with dots between thousands and a decimal comma; links are checked against
 * a reference pattern.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "core/money.h"
#include "core/time.h"
#include "core/url.h"

namespace tresk {
namespace {

using namespace GameUtils;

TEST(Money, FullAndShortTexts) {
    // The full form cuts fractions: 999.9 gives "999". Beyond 10^12, positive amounts turn to
    // billions with up to five decimals, also cut: 1'000'000'009'999 is 1000.000009999 and gives
    // "1000 B". The short form rounds to one decimal and drops a zero: 1.999K becomes "2K", and
    // 999.999K moves up to "1M". NaN reads as 0, and infinity stops at the largest 64-bit integer.
    const struct {
        double amount;
        const char* full;
        const char* shortened;
    } cases[] = {
        {0, "0", "0"},
        {-0.0, "0", "0"},
        {-0.4, "-0", "-0"},
        {999.9, "999", "999"},
        {1000, "1.000", "1K"},
        {1040, "1.040", "1K"},
        {1095, "1.095", "1,1K"},
        {1250, "1.250", "1,2K"},
        {1994, "1.994", "1,9K"},
        {1999, "1.999", "2K"},
        {-2500, "-2.500", "-2,5K"},
        {999'999, "999.999", "1M"},
        {123'456'789, "123.456.789", "123,5M"},
        {999'999'999, "999.999.999", "1B"},
        {999'999'999'999.9, "999.999.999.999", "1.000B"},
        {1'000'000'009'999, "1000 B", "1.000B"},
        {1'000'000'050'000, "1000,00005 B", "1.000B"},
        {1'000'500'000'000, "1000,5 B", "1.000,5B"},
        {1'234'567'890'123, "1234,56789 B", "1.234,6B"},
        {-2e12, "-2.000.000.000.000", "-2.000B"},
        {std::nan(""), "0", "0"},
        {HUGE_VAL, "9223372036,85477 B", "9.223.372.036,8B"},
    };
    for (const auto& [amount, full, shortened] : cases) {
        EXPECT_EQ(MoneyFormat(amount, "$"), std::string("$") + full);
        EXPECT_EQ(MoneyFormatShortCut(amount, "+"), std::string("+") + shortened);
    }
}

TEST(Money, ABalanceStaysWithinItsBounds) {
    EXPECT_EQ(unifyMoneyValue(-5), 0);
    EXPECT_EQ(unifyMoneyValue(std::nan("")), 0);
    EXPECT_EQ(unifyMoneyValue(12.5), 12.5);
    // The upper bound has fifteen digits, so a double still holds it exactly.
    EXPECT_EQ(unifyMoneyValue(1e16), 999'999'999'999'999);
}

TEST(Url, AgreesWithItsPatternOnEveryCharacter) {
    const std::regex pattern(R"(((\w+:\/\/)[-a-zA-Z0-9:@;?&=\/%\+\.\*!'\(\),\$_\{\}\^~\[\]`#|]+))");
    for (int code = 0; code < 256; ++code) {
        const std::string c(1, static_cast<char>(code));
        // Puts each byte, NUL included, in the scheme, in the body, in the place of the colon, and
        // on both sides of a second "://".
        for (const std::string& text : {c + "://a", "a://" + c, "a" + c + "//b", c + "a://b://" + c}) {
            EXPECT_EQ(validateURL(text), std::regex_match(text, pattern)) << text;
        }
    }
    for (const char* text : {"", "://a", "a://", "BotAvatar/54.png"}) EXPECT_FALSE(validateURL(text)) << text;
}

TEST(Url, AVeryLongTextIsNone) {
    const auto ofLength = [](std::size_t length) { return "https://" + std::string(length - 8, 'a'); };
    EXPECT_TRUE(validateURL(ofLength(8192)));
    EXPECT_FALSE(validateURL(ofLength(8193)));
    EXPECT_FALSE(validateURL(ofLength(200'000)));
}

TEST(CountDown, HoursDoNotWrap) {
    EXPECT_EQ(getTimeTextFromNumber(3725, "(", ")"), "(01:02:05)");
    // Fractions of a second are cut, so 59.9 does not become a minute.
    EXPECT_EQ(getTimeTextFromNumber(59.9), "00:00:59");
    EXPECT_EQ(getTimeTextFromNumber(90'000), "25:00:00");
}

}  // namespace
}  // namespace tresk

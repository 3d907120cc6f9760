/*
 * Draws unlikely values and builds texts from them, to be put in place of good ones. oddText takes
 * its odd part from oddNumber at times, and oddJson draws on both, so an entry added to the number
 * table can turn up in the results of all three.
 */
#include "tools/fuzz/odd_values.h"

#include <fmt/core.h>

namespace tresk::fuzz {
namespace {

using namespace std::string_view_literals;

// clang-format off
constexpr std::string_view kNumbers[] = {
    "0", "-1", "1", "-0.0", "0.5", "-0.5", "2.0", "0.999999999", "1e-7", "1e-39", "5e-324",
    "52", "255", "256", "1000", "9999", "-9999", "65536", "999999", "-999999", "1800000000",
    "2147483646", "2147483647", "2147483648", "-2147483647", "-2147483648", "4294967296", "253402300800",
    "9007199254740993", "9223372036854775807", "-9223372036854775808", "18446744073709551615",
    "1e15", "1e19", "3.4e38", "1e39", "-1e39", "1e300", "1.7976931348623157e308", "-1.7976931348623157e308",
};

// An entry with a zero byte needs the sv suffix: made from a plain literal, "a\0b" would end at
// the zero and be just "a".
constexpr std::string_view kTexts[] = {
    "", " ", "\n", "\r\n\t", "a\0b"sv, "\"", "\\", ",", "_", "nan", "-inf", "1e999", "0x10", "true", "[]", "{}", "null",
    // Broken and unusual UTF-8
    "\xff", "\x80", "\xc3", "\xe1\xbb", "\xc0\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\U0010ffff", "\U0001f0a1",
    "\u0301\u0323", "\u200b", "\ufeff", "Ặỡ",
    // Placeholders
    "{", "}", "{0}", "{9}", "{-1}", "{name}", "{0}{}", "{:d}", "{:s}", "{:c}", "{0:{0}}", "{0:{1}}", "{0:.{0}f}",
    "{0:2000000000}", "{0:.2000000000f}", "%s%n", "%d",
    // Paths, addresses, lengths, colours and rectangles
    ".", "..", "../outside", "/", "ui", "icon.png", "privacy.html", "ui/styles.json", "fonts/body.fnt", "store.db",
    "http://", "http://127.0.0.1:1/a b.png", "https://example.invalid/a.png", "file:///dev/zero",
    "%", "0%", "-100%", "999999%", "50%+999999", "#", "#12345", "#00000000",
    "{{0,0},{0,0}}", "{{-1,-1},{1e9,1e9}}", "{9999,9999,9999,9999}",
};
// clang-format on

constexpr std::string_view kBareValues[] = {"null", "true", "false", "[]", "{}", "[[]]", "[{}]", "[null]", "\"\""};

}  // namespace

std::string oddNumber(Dice& dice) {
    return dice.oneIn(3) ? std::to_string(dice.between(-3, 15)) : std::string(dice.oneOf(kNumbers));
}

std::string oddText(Dice& dice, std::string_view usual) {
    std::string odd = dice.oneIn(6) ? oddNumber(dice) : std::string(dice.oneOf(kTexts));
    // Of eight draws, one cuts `usual` short, one repeats a unit to great length, two insert the
    // odd text somewhere in `usual`, and four return the odd text alone.
    switch (dice.below(8)) {
        case 0: return std::string(usual.substr(0, dice.below(usual.size())));
        case 1: {
            const std::string_view unit = dice.oneOf<std::string_view>({usual, odd, "W", "word "});
            // The + 1 keeps an empty unit from dividing by zero, and the + 2 gives at least two
            // copies. "word " at 70'000 gives 70'000 / 6 + 2 = 11'668 copies, or 58'340 bytes.
            return repeat(unit, dice.oneOf({300, 5'000, 70'000}) / (unit.size() + 1) + 2);
        }
        case 2:
        case 3: return std::string(usual).insert(dice.below(usual.size() + 1), odd);
        default: return odd;
    }
}

std::string oddJson(Dice& dice) {
    switch (dice.below(12)) {
        case 0: {
            // A depth of 3 gives [[[]]] or three nested objects around a 0; the brackets match at
            // any depth.
            const std::size_t depth = dice.oneOf({3, 100, 50'000});
            return dice.oneIn(2) ? repeat("[", depth) + repeat("]", depth)
                                 : repeat(R"({"children":)", depth) + "0" + repeat("}", depth);
        }
        case 1:
        case 2:
        case 3: return oddNumber(dice);
        case 4:
        case 5: return quote(oddText(dice, ""));
        default: return std::string(dice.oneOf(kBareValues));
    }
}

std::string quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char byte : text) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, count as
        // less than a space and be escaped rather than kept.
        const auto code = static_cast<unsigned char>(byte);
        quoted += code < ' ' || byte == '"' || byte == '\\' ? fmt::format("\\u{:04x}", code) : std::string(1, byte);
    }
    return quoted + '"';
}

std::string repeat(std::string_view text, std::size_t times) {
    std::string repeated;
    while (times-- > 0) repeated += text;
    return repeated;
}

}  // namespace tresk::fuzz

/*
 * Turns the JSON values of one layout node into typed settings and reports those that do not fit.
 * Each typed getter passes a converter to read(), which takes the entry out of unread_ and reports
 * it when the converter returns nothing. What is left there counts as unknown, so reportUnread()
 * belongs after the last getter.
 */
#include "engine/ui/key_reader.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/platform/diagnostics.h"

namespace engine {
namespace {

using rapidjson::Value;

/// Far beyond any screen, and small enough that sums and products stay finite.
constexpr double kLargestNumber = 1e6;

// NaN fails the comparison too, so the "nan" and "inf" that from_chars accepts are both turned
// down here.
std::optional<float> bounded(double number) {
    return std::abs(number) <= kLargestNumber ? std::optional(static_cast<float>(number)) : std::nullopt;
}

std::optional<float> toNumber(const Value& value) {
    return value.IsNumber() ? bounded(value.GetDouble()) : std::nullopt;
}

std::optional<float> parseNumber(std::string_view text) {
    // from_chars does not accept a plus sign, so it is removed for values such as "50%+12".
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12px" stops at the p and gives nothing.
    return error == std::errc() && end == text.data() + text.size() ? bounded(number) : std::nullopt;
}

// "50%-12" is split at the percent sign into 50 and -12, giving a share of 0.5 and -12 units;
// "50%" has 0 units. A JSON number has units and no share, while the string "12" is refused for
// want of a percent sign.
std::optional<Length> toLength(const Value& value) {
    if (const auto units = toNumber(value)) return Length{{}, *units};
    const std::string_view text = textOf(value);
    const std::size_t sign = text.find('%');
    if (sign == std::string_view::npos) return {};
    const auto percent = parseNumber(text.substr(0, sign));
    const auto units = sign + 1 == text.size() ? 0.f : parseNumber(text.substr(sign + 1));
    if (!percent || !units) return {};
    return Length{*percent / 100, *units};
}

// Anything but an array of two is tried as a number for both sides: 2 gives (2, 2), while [1, 2,
// 3] is no number and fails.
std::optional<Vec2> toPair(const Value& value) {
    const bool isPair = value.IsArray() && value.Size() == 2;
    const auto x = toNumber(isPair ? value[0] : value);
    const auto y = toNumber(isPair ? value[1] : value);
    if (!x || !y) return {};
    return Vec2{*x, *y};
}

// One bad element rejects the whole list. An empty array is a valid, empty list.
std::optional<std::vector<Vec2>> toPairs(const Value& value) {
    if (!value.IsArray()) return {};
    std::vector<Vec2> pairs;
    for (const Value& element : value.GetArray()) {
        // toPair() would take a lone number for both sides, so elements that are not arrays are
        // ruled out first.
        const auto pair = element.IsArray() ? toPair(element) : std::nullopt;
        if (!pair) return {};
        pairs.push_back(*pair);
    }
    return pairs;
}

}  // namespace

std::optional<bool> KeyReader::flag(std::string_view key) {
    return read(key, [](const Value& value) { return value.IsBool() ? std::optional(value.GetBool()) : std::nullopt; });
}

std::optional<float> KeyReader::number(std::string_view key) {
    return read(key, toNumber);
}

// RapidJSON's IsInt() is false for 3.0 and for values beyond 32 bits, so both are reported as bad.
std::optional<int> KeyReader::integer(std::string_view key) {
    return read(key, [](const Value& value) { return value.IsInt() ? std::optional(value.GetInt()) : std::nullopt; });
}

std::optional<std::string> KeyReader::text(std::string_view key) {
    return read(key, [](const Value& value) {
        return value.IsString() ? std::optional(std::string(textOf(value))) : std::nullopt;
    });
}

std::optional<Color> KeyReader::color(std::string_view key) {
    return read(key, [](const Value& value) { return parseColor(textOf(value)); });
}

std::optional<Length> KeyReader::length(std::string_view key) {
    return read(key, toLength);
}

std::optional<Vec2> KeyReader::pair(std::string_view key) {
    return read(key, toPair);
}

std::optional<std::vector<Vec2>> KeyReader::pairs(std::string_view key) {
    return read(key, toPairs);
}

// Looks without taking the key out, so it can still be read afterwards. Once read, the key gives
// false here.
bool KeyReader::holdsText(std::string_view key) const {
    const auto found = unread_.find(key);
    return found != unread_.end() && found->second->IsString();
}

void KeyReader::report(std::string_view problem) const {
    const std::string_view name = node_.name();
    diagnostics::reportDamaged(file_, name.empty() ? std::string(problem) : fmt::format("{} in {}", problem, name));
}

void KeyReader::reportBadValue(std::string_view key, const Value& value) const {
    report(value.IsString() ? fmt::format("bad {} \"{}\"", key, textOf(value)) : fmt::format("bad {}", key));
}

void KeyReader::reportUnread() const {
    for (const auto& [key, value] : unread_) report(fmt::format("unknown key \"{}\"", key));
}

}  // namespace engine

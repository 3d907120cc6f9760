/*
 * Reads typed values out of one JSON object, where the type held by the caller's fallback decides
 * what is accepted. Values written as text are parsed first and then converted like the rest.
 * Whatever does not fit gives the fallback itself.
 */
#include "hosts/desktop/remote_values.h"

#include <cmath>
#include <limits>

namespace tresk {
namespace {

template <class Integer>
JavaValue toInteger(const JsonValue& value, const JavaValue& fallback) {
    if (value.Is<Integer>()) return value.Get<Integer>();
    // Minus the smallest integer is a power of two, 2^31 for int, and so exact as a double, which
    // the largest std::int64_t is not. Staying below it keeps the cast defined, and the negated
    // comparison also turns away NaN.
    const double limit = -static_cast<double>(std::numeric_limits<Integer>::min());
    if (!value.IsDouble() || !(std::abs(value.GetDouble()) < limit)) return fallback;
    const auto whole = static_cast<Integer>(value.GetDouble());
    // Only whole numbers pass: 3.0 becomes 3, while 3.5 is cut to 3, no longer matches and gives
    // the fallback.
    return static_cast<double>(whole) == value.GetDouble() ? whole : fallback;
}

JavaValue convert(const JsonValue& value, const JavaValue& fallback) {
    if (std::holds_alternative<bool>(fallback) && value.IsBool()) return value.GetBool();
    if (std::holds_alternative<double>(fallback) && value.IsNumber()) return value.GetDouble();
    if (std::holds_alternative<int>(fallback)) return toInteger<int>(value, fallback);
    if (std::holds_alternative<std::int64_t>(fallback)) return toInteger<std::int64_t>(value, fallback);
    return fallback;
}

}  // namespace

bool RemoteValues::isObject(std::string_view json) {
    // Text that does not parse gives an empty object too, so an empty one has to be spelled out.
    const JsonValue parsed = JsonHelper::parseStringToJson(json);
    // Whitespace is dropped for the comparison, so "{ }" counts as an empty object spelled out.
    std::string bare(json);
    std::erase_if(bare,
                  [](char character) { return std::string_view(" \t\r\n").find(character) != std::string::npos; });
    return parsed.IsObject() && (!parsed.ObjectEmpty() || bare == "{}");
}

JavaValue RemoteValues::get(std::string_view key, const JavaValue& fallback) const {
    const JsonValue& value = JsonHelper::getValue(values_, key);
    if (value.IsNull()) return fallback;
    if (std::holds_alternative<std::string>(fallback)) {
        // A caller who wants text gets a table or a number written out as JSON.
        return value.IsString() ? std::string(value.GetString()) : JsonHelper::convertDocumentToString(value);
    }
    return value.IsString() ? convert(JsonHelper::parseStringToJson(value.GetString()), fallback)
                            : convert(value, fallback);
}

}  // namespace tresk

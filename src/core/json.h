#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/prelude.h"

namespace tresk {

/// Any JSON value, a whole document included. It owns its content; it moves, and copies only by copyDocument().
using JsonValue = rapidjson::GenericValue<rapidjson::UTF8<>, rapidjson::CrtAllocator>;

/// Reading, parsing and writing that cannot fail: whatever is missing, mistyped or malformed becomes a default.
namespace JsonHelper {

/// A null value when `source` is no object or lacks the member.
const JsonValue& getValue(const JsonValue& source, std::string_view key);
const JsonValue& getValue(const JsonValue& source, std::string_view key, const JsonValue& fallback);
std::string getString(const JsonValue& source, std::string_view key, std::string_view fallback = {});
/// The integer getters refuse a number that is out of range or written with a fraction or an exponent.
int getInt(const JsonValue& source, std::string_view key, int fallback);
std::int64_t getLong(const JsonValue& source, std::string_view key, std::int64_t fallback);
double getDouble(const JsonValue& source, std::string_view key, double fallback);
bool getBool(const JsonValue& source, std::string_view key, bool fallback);

/// The elements of an array; none for anything else. They live in `value`, so keep that in a variable.
std::span<const JsonValue> elements(const JsonValue& value);
std::span<const JsonValue> elements(JsonValue&&) = delete;
/// The elements of the array at the key, else none.
std::span<const JsonValue> getArray(const JsonValue& source, std::string_view key);
std::span<const JsonValue> getArray(JsonValue&&, std::string_view) = delete;
/// The elements of an array that are of the wanted type; others are skipped.
std::vector<int> toInts(const JsonValue& array);
std::vector<double> toDoubles(const JsonValue& array);
std::vector<std::string> toStrings(const JsonValue& array);

/// Nothing when the text is not JSON or is nested absurdly deep. Invalid UTF-8 becomes U+FFFD.
std::optional<JsonValue> tryParse(std::string_view text);
/// The same, but an empty object in place of nothing.
JsonValue parseStringToJson(std::string_view text);
/// Null when the resource is missing or not JSON.
JsonValue getDocumentFromFilename(std::string_view path);
/// A table that remote configuration may replace: RemoteConfig::getStringData(), parsed.
JsonValue getRemoteDocument(std::string_view key, std::string_view fileName);

/// Compact text. A number that is not finite is written as null.
std::string convertDocumentToString(const JsonValue& document);
/// The same, but the empty text for null.
std::string convertValueToString(const JsonValue& value);
JsonValue copyDocument(const JsonValue& document);

}  // namespace JsonHelper
}  // namespace tresk

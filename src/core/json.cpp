/*
 * Looks members up in JSON values and turns them into plain C++ types, with a default in place of
 * any failure. The scalar getters go through getValue() and test the stored type; the list readers
 * go through elements(), which treats anything but an array as empty. Returned references and
 * spans point into the source or fallback, which must outlive them.
 */
#include "core/json.h"

namespace tresk::JsonHelper {
namespace {

// The fallback's type becomes T and so decides the test: a stored 3000000000 fails as an int and
// yields the fallback, but passes as a 64-bit integer.
template <class T>
T getAs(const JsonValue& source, std::string_view key, T fallback) {
    const JsonValue& member = getValue(source, key);
    return member.Is<T>() ? member.Get<T>() : fallback;
}

// Both function pointers are applied to one element at a time, so [1, "a", 2.5, 4] read as ints
// gives 1 and 4.
template <class T>
std::vector<T> collect(const JsonValue& array, auto accepts, auto read) {
    std::vector<T> result;
    for (const JsonValue& element : elements(array)) {
        if ((element.*accepts)()) result.emplace_back((element.*read)());
    }
    return result;
}

}  // namespace

const JsonValue& getValue(const JsonValue& source, std::string_view key) {
    // Static, because callers keep the returned reference after this call has ended.
    static const JsonValue kNull;
    return getValue(source, key, kNull);
}

const JsonValue& getValue(const JsonValue& source, std::string_view key, const JsonValue& fallback) {
    if (!source.IsObject()) return fallback;
    // A linear search; of duplicate keys the first wins.
    for (const auto& member : source.GetObject()) {
        if (key == std::string_view(member.name.GetString(), member.name.GetStringLength())) return member.value;
    }
    return fallback;
}

std::string getString(const JsonValue& source, std::string_view key, std::string_view fallback) {
    const JsonValue& member = getValue(source, key);
    return std::string(member.IsString() ? member.GetString() : fallback);
}

int getInt(const JsonValue& source, std::string_view key, int fallback) {
    return getAs(source, key, fallback);
}

std::int64_t getLong(const JsonValue& source, std::string_view key, std::int64_t fallback) {
    return getAs(source, key, fallback);
}

double getDouble(const JsonValue& source, std::string_view key, double fallback) {
    const JsonValue& member = getValue(source, key);
    // IsNumber also accepts a member stored as an integer, so 5 is read as 5.0.
    return member.IsNumber() ? member.GetDouble() : fallback;
}

bool getBool(const JsonValue& source, std::string_view key, bool fallback) {
    return getAs(source, key, fallback);
}

std::span<const JsonValue> elements(const JsonValue& value) {
    if (!value.IsArray()) return {};
    return {value.Begin(), value.Size()};
}

std::span<const JsonValue> getArray(const JsonValue& source, std::string_view key) {
    return elements(getValue(source, key));
}

std::vector<int> toInts(const JsonValue& array) {
    return collect<int>(array, &JsonValue::IsInt, &JsonValue::GetInt);
}

std::vector<double> toDoubles(const JsonValue& array) {
    return collect<double>(array, &JsonValue::IsNumber, &JsonValue::GetDouble);
}

std::vector<std::string> toStrings(const JsonValue& array) {
    return collect<std::string>(array, &JsonValue::IsString, &JsonValue::GetString);
}

JsonValue copyDocument(const JsonValue& document) {
    // This allocator has no state and wraps malloc and free, so the copy may outlive it.
    rapidjson::CrtAllocator heap;
    return JsonValue(document, heap);
}

}  // namespace tresk::JsonHelper

#pragma once

#include <concepts>
#include <ranges>
#include <type_traits>

#include "core/json.h"

namespace tresk {

/// A JSON value from a bool, a number, an enum, a text, another JSON value or builder, or a range of any of these.
template <class T>
JsonValue toJson(const T& value);

/// What the two builders share: each copies like a plain value and passes for a JsonValue.
class JsonBuilder {
public:
    JsonBuilder(const JsonBuilder& other) : value_(JsonHelper::copyDocument(other.value_)) {}
    JsonBuilder& operator=(JsonBuilder other) {
        value_.Swap(other.value_);
        return *this;
    }

    operator const JsonValue&() const { return value_; }
    std::string toString() const { return JsonHelper::convertDocumentToString(value_); }

protected:
    explicit JsonBuilder(JsonValue value) : value_(std::move(value)) {}

    JsonValue value_;
};

/// Builds an object, its members in the order given: `JsonObject().add("id", 3).add("cards", hand)`.
class JsonObject : public JsonBuilder {
public:
    JsonObject() : JsonBuilder(JsonValue(rapidjson::kObjectType)) {}
    /// Starts from a copy of `source`, or empty when that is no object.
    explicit JsonObject(const JsonValue& source);

    /// A member that is already there keeps its place and takes the new value.
    template <class T>
    JsonObject& add(std::string_view key, const T& value) {
        return put(key, toJson(value));
    }

private:
    JsonObject& put(std::string_view key, JsonValue value);
};

/// Builds an array element by element.
class JsonArray : public JsonBuilder {
public:
    JsonArray() : JsonBuilder(JsonValue(rapidjson::kArrayType)) {}

    template <class T>
    JsonArray& add(const T& element) {
        rapidjson::CrtAllocator heap;
        value_.PushBack(toJson(element), heap);
        return *this;
    }
};

template <class T>
JsonValue toJson(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return JsonValue(value);
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        return JsonValue(static_cast<std::int64_t>(value));
    } else if constexpr (std::floating_point<T>) {
        return JsonValue(static_cast<double>(value));
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        rapidjson::CrtAllocator heap;
        return JsonValue(std::string(value), heap);
    } else if constexpr (std::ranges::range<const T>) {
        JsonArray array;
        for (const auto& element : value) array.add(element);
        return toJson(array);
    } else {
        return JsonHelper::copyDocument(value);
    }
}

}  // namespace tresk

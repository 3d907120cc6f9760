#pragma once

#include <string_view>

#include "core/json.h"
#include "engine/platform/java.h"

namespace tresk {

/// Remote configuration from one JSON object. A value can be written as itself or as text: 3 or "3", a table as JSON
/// or as a string of JSON.
class RemoteValues {
public:
    static bool isObject(std::string_view json);

    explicit RemoteValues(std::string_view json) : values_(JsonHelper::parseStringToJson(json)) {}

    /// The key's value in the type of `fallback`, which is the answer when there is no value of that type.
    JavaValue get(std::string_view key, const JavaValue& fallback) const;

private:
    JsonValue values_;
};

}  // namespace tresk

/*
 * Copies a source object and inserts members by key, searching linearly so that put() does not
 * append a key that is already present.
 */
#include "core/json_builder.h"

namespace tresk {

JsonObject::JsonObject(const JsonValue& source) : JsonObject() {
    if (source.IsObject()) value_ = JsonHelper::copyDocument(source);
}

JsonObject& JsonObject::put(std::string_view key, JsonValue value) {
    JsonValue name = toJson(key);
    for (auto& member : value_.GetObject()) {
        if (!member.name.operator==(name)) continue;
        member.value = std::move(value);
        return *this;
    }
    rapidjson::CrtAllocator heap;
    // AddMember moves from both arguments and leaves them null.
    value_.AddMember(name, value, heap);
    return *this;
}

}  // namespace tresk

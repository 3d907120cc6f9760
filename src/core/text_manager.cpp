#include "core/text_manager.h"

#include <fmt/format.h>

#include "engine/platform/diagnostics.h"
#include "engine/storage/key_value_store.h"

namespace tresk {

constexpr std::string_view kLanguageKey = "language";

TextManager::TextManager() {
    const bool english = store().getInt(kLanguageKey, -1) == static_cast<int>(Language::English);
    setLanguageType(english ? Language::English : Language::Vietnamese);
}

void TextManager::loadData(std::string_view fileName) {
    index_.clear();
    table_ = JsonHelper::getRemoteDocument("function_localize_text", fileName);
    for (const JsonValue& entry : JsonHelper::elements(table_)) {
        if (!entry.IsNull()) index_.try_emplace(static_cast<TextId>(JsonHelper::getInt(entry, "ID", -1)), &entry);
    }
}

std::string TextManager::getTextById(TextId id) const {
    if (const auto found = index_.find(id); found != index_.end()) return getTextByJson(*found->second);
    const std::string number = std::to_string(static_cast<int>(id));
    diagnostics::reportMissing("text", number);
    return "TNF: " + number;
}

std::string TextManager::getTextByJson(const JsonValue& texts) const {
    return JsonHelper::getString(texts, language_ == Language::English ? "ENGLISH" : "VIETNAMESE");
}

void TextManager::setLanguageType(Language language) {
    language_ = language;
    store().setInt(kLanguageKey, static_cast<int>(language));
}

std::string formatTextWith(std::string_view pattern, fmt::format_args args) {
    try {
        return fmt::vformat(pattern, args);
    } catch (const fmt::format_error&) {
        return std::string(pattern);
    }
}

}  // namespace tresk

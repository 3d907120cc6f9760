#include "core/text_manager.h"

#include <fmt/format.h>

#include "engine/platform/diagnostics.h"
#include "engine/storage/key_value_store.h"

namespace tresk {
namespace {

constexpr std::string_view kLanguageKey = "language";

/// A placeholder can ask for gigabytes of padding or decimals, as in "{0:2000000000}", or take that number from an
/// argument, as in "{0:{1}}".
bool hasOutsizePlaceholder(std::string_view pattern) {
    constexpr int kMostDigits = 3;
    bool inside = false;
    int digits = 0;
    bool afterColon = false;
    for (const char character : pattern) {
        if (character == '{' && afterColon) return true;
        if (character == '{') inside = !inside;
        if (character == '}') inside = false;
        afterColon = inside && (afterColon || character == ':');
        digits = afterColon && character >= '0' && character <= '9' ? digits + 1 : 0;
        if (digits > kMostDigits) return true;
    }
    return false;
}

}  // namespace

TextManager::TextManager() {
    const bool english = store().getInt(kLanguageKey, -1) == static_cast<int>(Language::English);
    setLanguageType(english ? Language::English : Language::Vietnamese);
}

void TextManager::loadData(std::string_view fileName) {
    index_.clear();
    table_ = JsonHelper::getRemoteDocument("function_localize_text", fileName);
    // An entry without an integer id, a null one included, holds the place of -1 against any later one.
    for (const JsonValue& entry : JsonHelper::elements(table_)) {
        index_.try_emplace(static_cast<TextId>(JsonHelper::getInt(entry, "ID", -1)), &entry);
    }
}

std::string TextManager::getTextById(TextId id) const {
    const auto found = index_.find(id);
    if (found != index_.end() && !found->second->IsNull()) return getTextByJson(*found->second);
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
    if (hasOutsizePlaceholder(pattern)) return std::string(pattern);
    try {
        return fmt::vformat(pattern, args);
    } catch (const fmt::format_error&) {
        return std::string(pattern);
    }
}

}  // namespace tresk

#include "core/text_manager.h"

#include <fmt/format.h>

#include "bridge/remote_config.h"
#include "engine/platform/diagnostics.h"
#include "engine/storage/key_value_store.h"

namespace tresk {
namespace {

constexpr std::string_view kLanguageKey = "language";
constexpr std::string_view kRemoteTextsKey = "function_localize_text";

/// An object with an integer id, whose texts, where it has them, are texts.
bool isUsableEntry(const JsonValue& entry) {
    const auto isTextOrAbsent = [&](std::string_view language) {
        const JsonValue& text = JsonHelper::getValue(entry, language);
        return text.IsNull() || text.IsString();
    };
    return JsonHelper::getValue(entry, "ID").IsInt() && isTextOrAbsent("VIETNAMESE") && isTextOrAbsent("ENGLISH");
}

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
    table_ = JsonHelper::getRemoteDocument(kRemoteTextsKey, fileName);
    indexTable();
    // A remote table of the wrong shape, or without one usable entry, would leave every text unfound.
    if (index_.empty() && !RemoteConfig::getString(kRemoteTextsKey, "").empty()) {
        table_ = JsonHelper::getDocumentFromFilename(fileName);
        indexTable();
    }
}

void TextManager::indexTable() {
    index_.clear();
    // Of two entries with one id the first wins; one of the wrong shape is passed over.
    for (const JsonValue& entry : JsonHelper::elements(table_)) {
        if (isUsableEntry(entry)) index_.try_emplace(static_cast<TextId>(JsonHelper::getInt(entry, "ID", -1)), &entry);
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
    if (hasOutsizePlaceholder(pattern)) return std::string(pattern);
    try {
        return fmt::vformat(pattern, args);
    } catch (const fmt::format_error&) {
        return std::string(pattern);
    }
}

}  // namespace tresk

#pragma once

#include <fmt/core.h>

#include <map>
#include <string>
#include <string_view>

#include "core/game_types.h"
#include "core/json.h"
#include "core/singleton.h"
#include "core/text_id.h"

namespace tresk {

/// The texts in both languages, and the language that the player has chosen.
class TextManager : public Singleton<TextManager> {
public:
    TextManager();

    /// Replaces the table with that of remote configuration or, when that holds no usable entry, of the file.
    void loadData(std::string_view fileName);

    /// "TNF: " and the id when the table lacks it.
    std::string getTextById(TextId id) const;
    /// The current language's member of a {"VIETNAMESE": ..., "ENGLISH": ...} object, else the empty text.
    std::string getTextByJson(const JsonValue& texts) const;

    Language getLanguageType() const { return language_; }
    void setLanguageType(Language language);

private:
    void indexTable();

    JsonValue table_;
    std::map<TextId, const JsonValue*> index_;
    Language language_ = Language::Vietnamese;
};

std::string formatTextWith(std::string_view pattern, fmt::format_args args);

/// Fills {0}, {1} and so on. Patterns can come from remote configuration: a broken one shows as it stands.
template <class... Args>
std::string formatText(std::string_view pattern, const Args&... args) {
    return formatTextWith(pattern, fmt::make_format_args(args...));
}

/// The text in the current language, its placeholders filled with the arguments, if there are any.
template <class... Args>
std::string text(TextId id, const Args&... args) {
    const std::string pattern = TextManager::getInstance().getTextById(id);
    return sizeof...(args) == 0 ? pattern : formatText(pattern, args...);
}

}  // namespace tresk

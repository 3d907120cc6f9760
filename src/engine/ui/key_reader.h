#pragma once

#include <initializer_list>
#include <optional>
#include <utility>

#include "engine/geometry.h"
#include "engine/ui/layout_source.h"

namespace engine {

/// A plain number, or a share of the parent plus that number.
struct Length {
    std::optional<float> share;
    float units = 0;
};

/// Typed access to the keys of one node of a layout file. An absent key reads as nothing; so does a value of the wrong
/// kind, which is reported. Each key is read once.
class KeyReader {
public:
    KeyReader(const std::string& file, const NodeSource& node) : file_(file), node_(node), unread_(node.keys) {}

    std::optional<bool> flag(std::string_view key);
    std::optional<float> number(std::string_view key);
    std::optional<int> integer(std::string_view key);
    std::optional<std::string> text(std::string_view key);
    std::optional<Color> color(std::string_view key);
    /// 12, "50%" or "50%-12".
    std::optional<Length> length(std::string_view key);
    /// [x, y], or one number for both.
    std::optional<Vec2> pair(std::string_view key);
    /// [[x, y], ...]
    std::optional<std::vector<Vec2>> pairs(std::string_view key);

    template <class T>
    std::optional<T> choice(std::string_view key, std::initializer_list<std::pair<std::string_view, T>> options) {
        return read(key, [&](const rapidjson::Value& value) -> std::optional<T> {
            for (const auto& [name, option] : options) {
                if (name == textOf(value)) return option;
            }
            return {};
        });
    }

    bool holdsText(std::string_view key) const;
    void report(std::string_view problem) const;
    /// Reports every key that nothing has read.
    void reportUnread() const;

private:
    template <class Parse>
    std::invoke_result_t<Parse, const rapidjson::Value&> read(std::string_view key, Parse parse) {
        const auto entry = unread_.extract(key);
        if (!entry) return {};
        auto parsed = parse(*entry.mapped());
        if (!parsed) reportBadValue(key, *entry.mapped());
        return parsed;
    }

    void reportBadValue(std::string_view key, const rapidjson::Value& value) const;

    const std::string& file_;
    const NodeSource& node_;
    decltype(NodeSource::keys) unread_;
};

}  // namespace engine

/*
 * Turns JSON font descriptions into styles and keeps them by path, along with the typefaces by
 * name and one glyph atlas. A style names its face, which is opened only when getFace() is first
 * asked for it. Failures are reported and answered with a default style or the standard face, so
 * callers always get something to work with.
 */
#include <rapidjson/document.h>

#include <map>

#include "engine/platform/diagnostics.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/text_block.h"
#include "engine/render/typeface.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr double kLargestFontSize = 1000;

bool readLength(const rapidjson::Value& value, float& length) {
    if (!value.IsNumber() || value.GetDouble() < 0 || value.GetDouble() > kLargestFontSize) return false;
    length = value.GetFloat();
    return true;
}

std::optional<FontStyle> parseStyle(const std::string& text) {
    rapidjson::Document file;
    // Parsing iteratively keeps deeply nested input from exhausting the call stack.
    file.Parse<rapidjson::kParseIterativeFlag>(text);
    if (file.HasParseError() || !file.IsObject()) return std::nullopt;

    FontStyle style;
    if (!file.HasMember("font") || !file["font"].IsString()) return std::nullopt;
    style.face = file["font"].GetString();
    if (!file.HasMember("size") || !readLength(file["size"], style.size)) return std::nullopt;
    // An optional member may be absent, but a bad value in it rejects the whole description.
    if (file.HasMember("outline") && !readLength(file["outline"], style.outline)) return std::nullopt;
    if (file.HasMember("outlineColor")) {
        const rapidjson::Value& value = file["outlineColor"];
        const auto color = value.IsString() ? parseColor(value.GetString()) : std::nullopt;
        if (!color) return std::nullopt;
        style.outlineColor = *color;
    }
    return style;
}

}  // namespace

struct FontCache::State {
    explicit State(Renderer& renderer) : atlas(renderer) {}

    std::map<std::string, FontStyle> styles;
    // Map nodes stay put as others are added, so references from getFace() remain valid.
    std::map<std::string, Typeface> faces;
    GlyphAtlas atlas;
};

FontCache::FontCache(Renderer& renderer) : state_(std::make_unique<State>(renderer)) {}

FontCache::~FontCache() = default;

FontStyle FontCache::loadStyle(const std::string& path) {
    if (const auto found = state_->styles.find(path); found != state_->styles.end()) return found->second;
    const auto text = files().require(path);
    // Nothing is stored on failure, so the next call for this path tries again.
    if (!text) return {};
    if (const auto style = parseStyle(*text)) return state_->styles[path] = *style;
    diagnostics::reportDamaged(path, "not a font description");
    return {};
}

Typeface& FontCache::getFace(const std::string& name) {
    auto found = state_->faces.find(name);
    if (found == state_->faces.end()) {
        const std::string path = "fonts/" + name;
        const auto file = files().locate(path);
        // A face that failed is stored too, which keeps later calls from looking for it and
        // reporting it again.
        found = state_->faces.try_emplace(name, file.value_or("")).first;
        if (!file) diagnostics::reportMissing("file", path);
        if (file && !found->second.isUsable()) diagnostics::reportDamaged(path, "not a font");
    }
    const std::string standard = FontStyle().face;
    // Comparing with the standard name ends the recursion: that face is returned even if unusable.
    return found->second.isUsable() || name == standard ? found->second : getFace(standard);
}

bool FontCache::provides(const FontStyle& style, char32_t character) {
    return getFace(style.face).provides(character);
}

GlyphAtlas& FontCache::getAtlas() {
    return state_->atlas;
}

}  // namespace engine

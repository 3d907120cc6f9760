#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"

namespace engine {

class Canvas;
class GlyphAtlas;
class Renderer;
class Typeface;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// A face, size and outline, as a .fnt file gives them.
struct FontStyle {
    /// A file in the resources' fonts/ folder.
    std::string face = "Roboto-Medium.ttf";
    float size = 24;
    float outline = 0;
    Color outlineColor = kBlack;

    bool operator==(const FontStyle&) const = default;
};

/// The opened faces and the atlas of their glyphs, which are rasterised at the screen's real resolution.
class FontCache {
public:
    explicit FontCache(Renderer& renderer);
    ~FontCache();

    /// The style in a .fnt file. A missing or damaged file is reported and gives the default style.
    FontStyle loadStyle(const std::string& path);
    /// Whether the style's face has a glyph of its own for the character.
    bool provides(const FontStyle& style, char32_t character);

private:
    friend class TextBlock;
    struct State;

    Typeface& getFace(const std::string& name);
    GlyphAtlas& getAtlas();

    std::unique_ptr<State> state_;
};

FontCache& fonts();

struct TextFormat {
    FontStyle font;
    /// Text that is too large for the box shrinks to fit. A side of 0 sets no limit.
    Size box;
    /// Breaks lines at the box's width before shrinking. A newline always breaks.
    bool wrap = false;
    HAlign align = HAlign::Center;
    VAlign verticalAlign = VAlign::Center;

    bool operator==(const TextFormat&) const = default;
};

/// UTF-8 text set in lines. Its measures are in design units and the same on every screen.
class TextBlock {
public:
    TextBlock() = default;
    TextBlock(std::string text, const TextFormat& format);

    const std::string& getText() const { return text_; }
    /// The size of the lines as set.
    Size getSize() const;
    /// The font size after shrinking.
    float getFittedFontSize() const;

    /// Draws the lines aligned within `area`.
    void draw(Canvas& canvas, Rect area, const Transform& transform, Color color) const;

private:
    struct Lines;

    std::string text_;
    std::shared_ptr<const Lines> lines_;
    /// Tells a label at rest, which gets glyphs of its exact size, from one whose scale is being animated.
    mutable float lastDrawnScale_ = 0;
};

}  // namespace engine

#pragma once

#include <unordered_map>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Canvas;
struct Coverage;
class Renderer;
class Typeface;

/// One picture of a character. The units are those of Typeface::rasterise(); the outline is in size steps.
struct GlyphKey {
    Typeface* face = nullptr;
    char32_t character = 0;
    int size = 0;
    int shift = 0;
    int outline = 0;

    bool operator==(const GlyphKey&) const = default;
};

/// A texture that gathers glyphs as they are first drawn, and starts over, larger if it can, when it is full.
class GlyphAtlas {
public:
    explicit GlyphAtlas(Renderer& renderer) : renderer_(renderer) {}
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// `toPixels` places the glyph's own pixels, whose origin is the pen on the baseline.
    void draw(Canvas& canvas, const GlyphKey& key, const Transform& toPixels, Color color);

private:
    struct Glyph {
        Rect source;
        Rect area;
    };
    struct Shelf {
        int y = 0;
        int height = 0;
        int filled = 0;
    };
    struct Hash {
        std::size_t operator()(const GlyphKey& key) const;
    };

    Glyph add(Canvas& canvas, const Coverage& coverage);
    void startOver();
    Shelf* findShelf(int width, int height);

    Renderer& renderer_;
    unsigned texture_ = 0;
    int side_ = 0;
    std::unordered_map<GlyphKey, Glyph, Hash> glyphs_;
    std::vector<Shelf> shelves_;
};

}  // namespace engine

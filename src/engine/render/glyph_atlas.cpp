/*
 * Draws characters out of one shared texture that fills up as new ones appear. A glyph is looked
 * up by its key; on a miss it is rasterised, thickened if it has an outline, and packed as white
 * pixels whose alpha is its coverage, so the draw colour can tint it. Packing goes in rows of
 * fixed height, filled from left to right. When nothing fits, the texture is replaced and all
 * glyphs are forgotten, to return as they are next drawn, because stored source rectangles hold
 * for the current texture alone.
 */
#include "engine/render/glyph_atlas.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/typeface.h"

namespace engine {
namespace {

constexpr int kFirstSide = 512;
constexpr int kLargestSide = 2048;
/// Shelves come in heights that are multiples of this, so that glyphs of about one height share them.
constexpr int kShelfStep = 8;
/// Blank pixels around a glyph. Its quad ends between the two, so filtering never reaches a neighbour.
constexpr int kMargin = 2;
/// Fainter pixels get no outline, which would turn a speck that nobody sees into a blot.
constexpr int kFaintestInk = 12;

/// The glyph grown by `radius` pixels all round, with a smooth edge.
Coverage grow(const Coverage& glyph, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    Coverage grown{glyph.left - reach, glyph.top + reach, glyph.width + 2 * reach, glyph.height + 2 * reach};
    grown.values.resize(static_cast<std::size_t>(grown.width) * grown.height);

    const int brushSide = 2 * reach + 1;
    std::vector<int> brush;
    for (int y = -reach; y <= reach; ++y) {
        // Added to a pixel's own coverage, this fades with distance. With radius 1.5, an opaque
        // pixel gives full cover 1 away and half cover 2 away; further out the sum is negative and
        // the maximum below drops it.
        for (int x = -reach; x <= reach; ++x) brush.push_back(static_cast<int>((radius - std::hypot(x, y)) * kOpaque));
    }
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const int value = glyph.at(x, y);
            if (value < kFaintestInk) continue;
            // Inside solid ink the neighbours' brushes reach every surrounding pixel at least as
            // strongly, so the pixel itself is enough.
            if (std::min({glyph.at(x - 1, y), glyph.at(x + 1, y), glyph.at(x, y - 1), glyph.at(x, y + 1)}) == kOpaque) {
                grown.values[(y + reach) * grown.width + x + reach] = kOpaque;
                continue;
            }
            for (int row = 0; row < brushSide; ++row) {
                std::uint8_t* target = &grown.values[(y + row) * grown.width + x];
                for (int column = 0; column < brushSide; ++column) {
                    const int covered = std::min(brush[row * brushSide + column] + value, kOpaque);
                    target[column] = static_cast<std::uint8_t>(std::max<int>(target[column], covered));
                }
            }
        }
    }
    return grown;
}

Image toWhiteImage(const Coverage& glyph) {
    Image image{glyph.width + 2 * kMargin, glyph.height + 2 * kMargin};
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height * Image::kChannels, kOpaque);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The loops run past the glyph on each side, so at() has to give 0 there for the
            // margin to be blank.
            const auto alpha = static_cast<std::uint8_t>(glyph.at(x - kMargin, y - kMargin));
            image.pixels[(y * image.width + x + 1) * Image::kChannels - 1] = alpha;
        }
    }
    return image;
}

Rect toRect(int x, int y, int width, int height, float unit) {
    return {Vec2{static_cast<float>(x), static_cast<float>(y)} * unit,
            Size{static_cast<float>(width), static_cast<float>(height)} * unit};
}

}  // namespace

std::size_t GlyphAtlas::Hash::operator()(const GlyphKey& key) const {
    std::size_t hash = std::hash<Typeface*>()(key.face);
    for (const int part : {static_cast<int>(key.character), key.size, key.shift, key.outline}) {
        hash = hash * 1'000'003 + static_cast<std::size_t>(part);
    }
    return hash;
}

GlyphAtlas::~GlyphAtlas() {
    if (texture_ != 0) renderer_.destroyTexture(texture_);
}

void GlyphAtlas::draw(Canvas& canvas, const GlyphKey& key, const Transform& toPixels, Color color) {
    auto found = glyphs_.find(key);
    if (found == glyphs_.end()) {
        Coverage coverage = key.face->rasterise(key.character, key.size, key.shift);
        if (key.outline > 0) coverage = grow(coverage, static_cast<float>(key.outline) / Typeface::kSizeSteps);
        // add() may empty glyphs_ through startOver(), so nothing found in the map before this
        // call may be used after it.
        found = glyphs_.emplace(key, add(canvas, coverage)).first;
    }
    const Glyph& glyph = found->second;
    if (glyph.area.size.width > 0) canvas.drawTexture(texture_, glyph.source, glyph.area, toPixels, color);
}

GlyphAtlas::Glyph GlyphAtlas::add(Canvas& canvas, const Coverage& coverage) {
    if (coverage.values.empty()) return {};
    const Image image = toWhiteImage(coverage);
    Shelf* shelf = findShelf(image.width, image.height);
    // Each round doubles the side until the glyph fits. One too big even for an empty atlas of the
    // largest side is stored as blank.
    while (!shelf) {
        if (side_ == kLargestSide && shelves_.empty()) return {};
        // Quads still waiting in the canvas may use the texture that startOver() destroys.
        if (texture_ != 0) canvas.flush();
        startOver();
        shelf = findShelf(image.width, image.height);
    }
    const int x = shelf->filled;
    shelf->filled += image.width;
    renderer_.updateAtlas(texture_, x, shelf->y, image);

    // A glyph 10 wide makes an image 14 wide and a quad 12 wide, with one blank pixel inside each
    // edge and one outside.
    const int width = image.width - 2;
    const int height = image.height - 2;
    return {toRect(x + 1, shelf->y + 1, width, height, 1 / static_cast<float>(side_)),
            toRect(coverage.left - 1, coverage.top + 1 - height, width, height, 1)};
}

void GlyphAtlas::startOver() {
    glyphs_.clear();
    shelves_.clear();
    // A new texture even at the largest side, since a part of the atlas is never filled twice.
    if (texture_ != 0) renderer_.destroyTexture(texture_);
    // From 0 this gives 512, 1024, 2048, then 2048 again.
    side_ = std::clamp(2 * side_, kFirstSide, kLargestSide);
    texture_ = renderer_.createAtlas(side_);
}

GlyphAtlas::Shelf* GlyphAtlas::findShelf(int width, int height) {
    // Rounds up: 17 becomes 24, and 24 stays.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.filled + width <= side_) return &shelf;
    }
    const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (width > side_ || y + height > side_) return nullptr;
    shelves_.push_back({y, height});
    // Valid until shelves_ next changes.
    return &shelves_.back();
}

}  // namespace engine

#include "engine/render/text_block.h"

#include <algorithm>
#include <utility>

#include "engine/render/canvas.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/text_layout.h"
#include "engine/render/typeface.h"

namespace engine {
namespace {

/// Bounds on the em in pixels. Smaller text is not drawn; larger text is magnified.
constexpr float kSmallestEm = 1;
constexpr float kLargestEm = 320;
/// Above this em, a glyph that is off by half a pixel goes unnoticed.
constexpr float kLargestEmWithSubpixels = 48;
/// Animated text uses only so many sizes between one size and its double.
constexpr float kAnimatedSizesPerOctave = 2;
constexpr float kTolerance = 1e-3f;

/// The share of the spare room that lies before the text; both enumerations run start, centre, end.
float leadingShare(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

/// Chooses the glyph pictures for one drawing of a text and puts them on the surface.
class Pen {
public:
    Pen(const Transform& toPixels, float fontSize, float em, bool isAtRest) : toPixels_(toPixels) {
        const bool isUpright = toPixels.a > 0 && std::abs(toPixels.a - toPixels.d) < kTolerance &&
                               std::abs(toPixels.b) < kTolerance && std::abs(toPixels.c) < kTolerance;
        isOnPixels_ = isAtRest && isUpright && em <= kLargestEm;
        if (!isAtRest) em = std::exp2(std::ceil(std::log2(em) * kAnimatedSizesPerOctave) / kAnimatedSizesPerOctave);
        em = std::min(em, kLargestEm);
        size_ = static_cast<int>(std::lround(em * Typeface::kSizeSteps));
        unitsPerPixel_ = fontSize / em;
        subpixels_ = em <= kLargestEmWithSubpixels ? Typeface::kSubpixels : 1;
    }

    int getSize() const { return size_; }

    /// The map of a glyph's pixels to the surface, and the glyph's shift, for the pen at a point of the node.
    std::pair<Transform, int> placeAt(Vec2 point) const {
        if (!isOnPixels_) return {toPixels_ * Transform{unitsPerPixel_, 0, 0, unitsPerPixel_, point.x, point.y}, 0};
        const Vec2 exact = toPixels_.apply(point);
        const float x = std::round(exact.x * subpixels_) / subpixels_;
        const float shift = std::isfinite(x) ? (x - std::floor(x)) * Typeface::kSubpixels : 0;
        return {{1, 0, 0, 1, std::floor(x), std::round(exact.y)}, static_cast<int>(shift)};
    }

private:
    Transform toPixels_;
    int size_ = 0;
    float unitsPerPixel_ = 1;
    float subpixels_ = 1;
    bool isOnPixels_ = false;
};

}  // namespace

struct TextBlock::Lines {
    Lines(std::string_view text, const TextFormat& format, Typeface& face)
        : format(format), face(face), layout(text, format, face) {}

    /// Draws every letter grown by `outline` ems.
    void draw(Canvas& canvas, GlyphAtlas& atlas, const Pen& pen, Rect area, float outline, Color color) const;

    TextFormat format;
    Typeface& face;
    TextLayout layout;
};

void TextBlock::Lines::draw(Canvas& canvas, GlyphAtlas& atlas, const Pen& pen, Rect area, float outline,
                            Color color) const {
    const float em = layout.fontSize;
    const int grown = static_cast<int>(std::lround(outline * static_cast<float>(pen.getSize())));
    const float top = area.top() - (area.size.height - layout.getSize().height) * leadingShare(format.verticalAlign);
    float baseline = top - (kLineHeight + face.getAscent() - face.getDescent()) / 2 * em;
    for (const TextLayout::Line& line : layout.lines) {
        const float spare = area.size.width - (line.width + 2 * layout.outline) * em;
        const float left = area.left() + spare * leadingShare(format.align) + layout.outline * em;
        for (const auto [character, x] : line.letters) {
            if (character == U' ') continue;
            const auto [toPixels, shift] = pen.placeAt({left + x * em, baseline});
            atlas.draw(canvas, {&face, character, pen.getSize(), shift, grown}, toPixels, color);
        }
        baseline -= kLineHeight * em;
    }
}

TextBlock::TextBlock(std::string text, const TextFormat& format)
    : text_(std::move(text)), lines_(std::make_shared<Lines>(text_, format, fonts().getFace(format.font.face))) {}

Size TextBlock::getSize() const {
    return lines_ ? lines_->layout.getSize() : Size{};
}

float TextBlock::getFittedFontSize() const {
    return lines_ ? lines_->layout.fontSize : 0;
}

void TextBlock::draw(Canvas& canvas, Rect area, const Transform& transform, Color color) const {
    if (!lines_ || color.a == 0) return;
    const TextLayout& layout = lines_->layout;
    const float scale = std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
    const float lastScale = std::exchange(lastDrawnScale_, scale);
    const bool isAtRest = scale == 1 || lastScale == 0 || std::abs(scale - lastScale) < scale * kTolerance / 100;
    const float em = layout.fontSize * scale * canvas.getWorldToPixels().d;
    if (!(em >= kSmallestEm)) return;

    const Pen pen(canvas.getWorldToPixels() * transform, layout.fontSize, em, isAtRest);
    GlyphAtlas& atlas = fonts().getAtlas();
    if (layout.outline > 0) {
        // The outline lies under the letters too, so it fades faster than they do, or fading text would darken.
        const Color fade{255, 255, 255, color.a};
        lines_->draw(canvas, atlas, pen, area, layout.outline, lines_->format.font.outlineColor * fade * fade);
    }
    lines_->draw(canvas, atlas, pen, area, 0, color);
}

}  // namespace engine

#include "engine/render/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite_frame.h"

namespace engine {
namespace {

constexpr unsigned kNoTexture = 0;
constexpr std::size_t kQuadCorners = 4;

Color premultiply(Color color, Blend blend) {
    const std::uint8_t covers = blend == Blend::Additive ? 0 : kOpaque;
    return color * Color{color.a, color.a, color.a, covers};
}

Rect between(float left, float bottom, float right, float top) {
    return {{left, bottom}, {right - left, top - bottom}};
}

/// Where the three bands of a sliced frame begin and end along one axis.
std::array<float, 4> bandEdges(float start, float length, float firstBorder, float lastBorder) {
    return {start, start + firstBorder, start + length - lastBorder, start + length};
}

/// Design units to a pixel of a slice's border. Borders that do not fit shrink all alike, so round corners stay round.
float borderScale(Insets slice, Size area) {
    float scale = 1 / kPictureScale;
    if (slice.left + slice.right > 0) scale = std::min(scale, area.width / (slice.left + slice.right));
    if (slice.top + slice.bottom > 0) scale = std::min(scale, area.height / (slice.top + slice.bottom));
    return std::max(scale, 0.f);
}

Rect intersect(Rect one, Rect other) {
    const float left = std::max(one.left(), other.left());
    const float bottom = std::max(one.bottom(), other.bottom());
    return between(left, bottom, std::max(left, std::min(one.right(), other.right())),
                   std::max(bottom, std::min(one.top(), other.top())));
}

Rect unite(Rect one, Rect other) {
    if (one.size.width <= 0 || one.size.height <= 0) return other;
    if (other.size.width <= 0 || other.size.height <= 0) return one;
    return between(std::min(one.left(), other.left()), std::min(one.bottom(), other.bottom()),
                   std::max(one.right(), other.right()), std::max(one.top(), other.top()));
}

/// The area of the part of a convex polygon inside an upright rectangle: the polygon is cut by each of the
/// rectangle's edges in turn.
double areaInside(std::span<const Vec2> corners, Rect bounds) {
    constexpr std::size_t kMostCorners = 8;
    std::array<Vec2, kMostCorners> polygon{};
    std::array<Vec2, kMostCorners> cut{};
    std::size_t count = std::ranges::copy(corners, polygon.begin()).out - polygon.begin();
    // How far a point lies inside each edge: left, right, bottom, top.
    const auto inside = [&](std::size_t edge, Vec2 point) {
        switch (edge) {
            case 0: return point.x - bounds.left();
            case 1: return bounds.right() - point.x;
            case 2: return point.y - bounds.bottom();
            default: return bounds.top() - point.y;
        }
    };
    for (std::size_t edge = 0; edge < 4 && count > 0; ++edge) {
        std::size_t kept = 0;
        for (std::size_t index = 0; index < count; ++index) {
            const Vec2 from = polygon[index];
            const Vec2 to = polygon[(index + 1) % count];
            const float fromDepth = inside(edge, from);
            const float toDepth = inside(edge, to);
            if (fromDepth >= 0) cut[kept++] = from;
            if ((fromDepth >= 0) != (toDepth >= 0))
                cut[kept++] = from + (to - from) * (fromDepth / (fromDepth - toDepth));
        }
        polygon = cut;
        count = kept;
    }
    double twiceArea = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const Vec2 from = polygon[index];
        const Vec2 to = polygon[(index + 1) % count];
        twiceArea += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
    }
    return std::abs(twiceArea) / 2;
}

Rect shareOf(const Texture& texture, Rect pixels) {
    const Size whole = texture.getPixelSize();
    return {{pixels.origin.x / whole.width, pixels.origin.y / whole.height},
            {pixels.size.width / whole.width, pixels.size.height / whole.height}};
}

}  // namespace

Rect letterbox(Size designArea, Size surface) {
    if (designArea.width <= 0 || designArea.height <= 0) return {{}, surface};
    const float scale = std::min(surface.width / designArea.width, surface.height / designArea.height);
    const Size shown{std::round(designArea.width * scale), std::round(designArea.height * scale)};
    return {{std::floor((surface.width - shown.width) / 2), std::floor((surface.height - shown.height) / 2)}, shown};
}

struct Canvas::State {
    void addQuad(unsigned texture, Rect source, Rect area, const Transform& toPixels, Color premultiplied);
    float findSlot(unsigned texture);
    void flush();
    void setStencil(Stencil next);
    /// Changes the count of every pixel that stands at `level`.
    void shiftLevel(int level, Stencil::Mode mode);

    Renderer& renderer;
    Transform worldToPixels;
    std::vector<Vertex> vertices;
    std::vector<unsigned> textures;
    std::vector<Rect> clips{Rect{}};
    /// What was in force outside each open mask.
    std::vector<Stencil> masks;
    Stencil stencil;
    /// For each stencil level, the bounds of the pixels that can stand at it.
    std::vector<Rect> levelBounds;
    /// The bounds of what the mask being drawn lets through.
    Rect raised;
    int drawCalls = 0;
    double filledPixels = 0;
};

void Canvas::State::addQuad(unsigned texture, Rect source, Rect area, const Transform& toPixels, Color premultiplied) {
    if (vertices.size() == DrawCall::kMostQuads * kQuadCorners) flush();
    const float slot = findSlot(texture);
    const auto corner = [&](Vec2 at, Vec2 from) { return Vertex{toPixels.apply(at), from, premultiplied, slot}; };
    // The source's y runs down, so its "top" is the picture's lower edge.
    vertices.insert(vertices.end(), {corner({area.left(), area.bottom()}, {source.left(), source.top()}),
                                     corner({area.right(), area.bottom()}, {source.right(), source.top()}),
                                     corner({area.left(), area.top()}, {source.left(), source.bottom()}),
                                     corner({area.right(), area.top()}, {source.right(), source.bottom()})});

    const auto quad = std::span(vertices).last(kQuadCorners);
    const std::array<Vec2, kQuadCorners> outline{quad[0].position, quad[1].position, quad[3].position,
                                                 quad[2].position};
    const auto level = static_cast<std::size_t>(stencil.level);
    // An inverted mask cuts its shape out of the level above before that level is in force.
    const Rect reach = intersect(clips.back(), level < levelBounds.size() ? levelBounds[level] : raised);
    filledPixels += areaInside(outline, reach);
    if (stencil.mode == Stencil::Mode::Raise) raised = unite(raised, intersect(reach, toPixels.apply(area)));
}

float Canvas::State::findSlot(unsigned texture) {
    if (texture == kNoTexture) return Vertex::kUntextured;
    const auto found = std::ranges::find(textures, texture);
    if (found != textures.end()) return static_cast<float>(found - textures.begin());
    if (textures.size() == DrawCall::kMostTextures) flush();
    textures.push_back(texture);
    return static_cast<float>(textures.size() - 1);
}

void Canvas::State::flush() {
    if (vertices.empty()) return;
    renderer.draw({vertices, textures, clips.back(), stencil});
    ++drawCalls;
    vertices.clear();
    textures.clear();
}

void Canvas::State::setStencil(Stencil next) {
    flush();
    stencil = next;
}

void Canvas::State::shiftLevel(int level, Stencil::Mode mode) {
    setStencil({level, mode});
    addQuad(kNoTexture, {}, clips.back(), {}, kWhite);
}

Canvas::Canvas(Renderer& renderer) : state_(std::make_unique<State>(State{renderer})) {}

Canvas::~Canvas() = default;

void Canvas::beginFrame(Size designArea) {
    const Rect shown = letterbox(designArea, state_->renderer.getSurfaceSize().value_or(designArea));
    // One scale for both axes, although the width was rounded, keeps glyphs on whole pixels.
    const float scale = designArea.height > 0 ? shown.size.height / designArea.height : 1;
    state_->worldToPixels = {scale, 0, 0, scale, shown.origin.x, shown.origin.y};
    state_->clips = {shown};
    state_->levelBounds = {shown};
    state_->drawCalls = 0;
    state_->filledPixels = 0;
    state_->renderer.clear();
}

void Canvas::endFrame() {
    flush();
}

int Canvas::getDrawCalls() const {
    return state_->drawCalls;
}

double Canvas::getFilledPixels() const {
    return state_->filledPixels;
}

void Canvas::drawFrame(const SpriteFrame& frame, Rect area, const Transform& transform, Color color, Blend blend) {
    if (color.a == 0) return;
    const Texture& texture = frame.getTexture();
    const Rect pixels = frame.getPixels();
    const Transform toPixels = state_->worldToPixels * transform;
    color = premultiply(color, blend);
    if (!frame.getSlice()) return state_->addQuad(texture.getId(), shareOf(texture, pixels), area, toPixels, color);

    const auto [left, top, right, bottom] = *frame.getSlice();
    const float scale = borderScale(*frame.getSlice(), area.size);
    const auto x = bandEdges(area.left(), area.size.width, left * scale, right * scale);
    const auto y = bandEdges(area.bottom(), area.size.height, bottom * scale, top * scale);
    const auto u = bandEdges(pixels.origin.x, pixels.size.width, left, right);
    const auto v = bandEdges(pixels.origin.y, pixels.size.height, top, bottom);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect band = between(x[column], y[row], x[column + 1], y[row + 1]);
            if (band.size.width <= 0 || band.size.height <= 0) continue;
            const Rect source = between(u[column], v[2 - row], u[column + 1], v[3 - row]);
            state_->addQuad(texture.getId(), shareOf(texture, source), band, toPixels, color);
        }
    }
}

void Canvas::fillRect(Rect area, const Transform& transform, Color color) {
    drawTexture(kNoTexture, {}, area, state_->worldToPixels * transform, color);
}

const Transform& Canvas::getWorldToPixels() const {
    return state_->worldToPixels;
}

void Canvas::drawTexture(unsigned texture, Rect source, Rect area, const Transform& toPixels, Color color) {
    if (color.a > 0) state_->addQuad(texture, source, area, toPixels, premultiply(color, Blend::Normal));
}

void Canvas::flush() {
    state_->flush();
}

void Canvas::pushClip(Rect world) {
    flush();
    const Rect outer = state_->clips.back();
    const Rect inner = state_->worldToPixels.apply(world);
    // fmin and fmax, unlike std::clamp, turn a NaN into a bound.
    const auto confine = [](float edge, float low, float high) {
        return std::fmin(std::fmax(std::round(edge), low), high);
    };
    const float left = confine(inner.left(), outer.left(), outer.right());
    const float bottom = confine(inner.bottom(), outer.bottom(), outer.top());
    state_->clips.push_back(
        between(left, bottom, confine(inner.right(), left, outer.right()), confine(inner.top(), bottom, outer.top())));
}

void Canvas::popClip() {
    flush();
    state_->clips.pop_back();
}

void Canvas::beginMask(float alphaThreshold, bool inverted) {
    const int level = state_->stencil.level;
    state_->masks.push_back(state_->stencil);
    state_->levelBounds.resize(static_cast<std::size_t>(level) + 1);
    state_->raised = {};
    if (inverted) {
        state_->shiftLevel(level, Stencil::Mode::Raise);
        state_->setStencil({level + 1, Stencil::Mode::Lower, alphaThreshold});
    } else {
        state_->setStencil({level, Stencil::Mode::Raise, alphaThreshold});
    }
}

void Canvas::applyMask() {
    const int level = state_->masks.back().level + 1;
    state_->levelBounds.resize(static_cast<std::size_t>(level));
    state_->levelBounds.push_back(state_->raised);
    state_->setStencil({level});
}

void Canvas::endMask() {
    const Stencil outer = state_->masks.back();
    state_->masks.pop_back();
    state_->shiftLevel(outer.level + 1, Stencil::Mode::Lower);
    state_->setStencil(outer);
}

}  // namespace engine

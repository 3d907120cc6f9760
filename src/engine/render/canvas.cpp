#include "engine/render/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite_frame.h"

namespace engine {
namespace {

constexpr unsigned kNoTexture = 0;
constexpr std::size_t kQuadCorners = 4;
/// An opaque quad gets a draw call of its own, drawn without blending, from this share of the surface on. A software
/// rasteriser then writes its pixels without reading those under them; smaller ones are not worth the extra call.
constexpr float kShareDrawnUnblended = 0.25f;
/// Opaque quads smaller than this share of the surface hide too little to be worth looking behind.
constexpr float kShareThatCovers = 0.01f;
/// The most opaque quads that are looked behind at once: the larger ones win.
constexpr std::size_t kMostCovers = 16;
/// A piece of a sliced frame that is drawn more than this many times smaller along its stretching axis than it need
/// be, half a level of the mipmap, is drawn in strips across that axis, each at most this many pixels long.
constexpr float kMostSqueeze = std::numbers::sqrt2_v<float>;
constexpr float kStripPixels = 1;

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

/// What is left of `rect` outside `cover`, when that is a rectangle; else `rect` as it is.
Rect uncovered(Rect rect, Rect cover) {
    if (encloses(cover, rect)) return {};
    float left = rect.left();
    float bottom = rect.bottom();
    float right = rect.right();
    float top = rect.top();
    if (cover.left() <= left && cover.right() >= right) {
        if (cover.bottom() <= bottom && cover.top() > bottom) bottom = std::min(cover.top(), top);
        if (cover.top() >= top && cover.bottom() < top) top = std::max(cover.bottom(), bottom);
    } else if (cover.bottom() <= bottom && cover.top() >= top) {
        if (cover.left() <= left && cover.right() > left) left = std::min(cover.right(), right);
        if (cover.right() >= right && cover.left() < right) right = std::max(cover.left(), left);
    }
    return between(left, bottom, right, top);
}

/// Moves the corners of an upright quad onto `kept`, a part of it, and its picture with them.
void trim(std::span<Vertex> quad, Rect kept) {
    const Vertex first = quad[0];
    const Vertex last = quad[3];
    const auto share = [](float at, float from, float to) { return from == to ? 0 : (at - from) / (to - from); };
    for (Vertex& corner : quad) {
        const float x = std::clamp(corner.position.x, kept.left(), kept.right());
        const float y = std::clamp(corner.position.y, kept.bottom(), kept.top());
        corner.source.x = std::lerp(first.source.x, last.source.x, share(x, first.position.x, last.position.x));
        corner.source.y = std::lerp(first.source.y, last.source.y, share(y, first.position.y, last.position.y));
        corner.position = {x, y};
    }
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
    /// What the canvas knows of a quad besides its corners.
    struct Note {
        /// Its bounds on the surface, cut by the clip.
        Rect bounds;
        /// Where the clip and the masks let it draw.
        Rect reach;
        /// Upright, opaque and unmasked: nothing drawn before it shows through `bounds`.
        bool covers = false;
        /// It changes colours alone, not the masks, so that it may be trimmed, or left out where it is covered.
        bool paints = false;
        bool upright = false;
        bool isLeftOut = false;
        unsigned texture = kNoTexture;
    };

    /// Quads drawn in one state, from `firstQuad` to the next batch's.
    struct Batch {
        std::size_t firstQuad = 0;
        Rect clip;
        Stencil stencil;
        bool blends = true;
    };

    /// Quads of a batch that share a texture, and that may be drawn together since nothing between them overlaps.
    struct Group {
        unsigned texture = kNoTexture;
        std::vector<std::size_t> quads;
        Rect bounds;
    };

    struct Mask {
        /// What was in force outside it.
        Stencil outer;
        /// An inverted mask that cuts its shape out of the level instead of raising everything else, and the bounds
        /// of what it cut.
        bool cuts = false;
        Rect cut;
    };

    void addQuad(unsigned texture, Rect source, Rect area, const Transform& toPixels, Color premultiplied,
                 bool isOpaque);
    /// A piece of a sliced frame, whose `source` is in pixels of the texture, and which stretches along the axes
    /// where it lies in the middle band.
    void addPiece(const Texture& texture, Rect source, Rect area, const Transform& toPixels, Color premultiplied,
                  bool isOpaque, bool stretchesX, bool stretchesY);
    void openBatch(bool blends);
    /// Sorts the quads of a batch by texture, as far as the order in which they overlap allows.
    void group(std::size_t firstQuad, std::size_t end);
    void draw(const Batch& batch, const Group& group);
    /// The next quad starts a batch of its own.
    void closeBatch() { isBatchOpen = false; }
    /// Leaves out or trims what later opaque quads hide.
    void cull();
    /// Hands everything gathered to the renderer.
    void submit();
    void setStencil(Stencil next);
    /// Changes the count of every pixel that stands at `level`.
    void shiftLevel(int level, Stencil::Mode mode);

    Renderer& renderer;
    Transform worldToPixels;
    Rect shown;
    std::vector<Vertex> vertices;
    std::vector<Note> notes;
    std::vector<Batch> batches;
    bool isBatchOpen = false;
    std::vector<Group> groups;
    std::vector<Vertex> submitted;
    std::vector<Rect> clips{Rect{}};
    std::vector<Mask> masks;
    Stencil stencil;
    /// For each stencil level, the bounds of the pixels that can stand at it.
    std::vector<Rect> levelBounds;
    /// The bounds of what the mask being drawn lets through, or cuts out.
    Rect raised;
    int drawCalls = 0;
    double filledPixels = 0;
};

void Canvas::State::addQuad(unsigned texture, Rect source, Rect area, const Transform& toPixels, Color premultiplied,
                            bool isOpaque) {
    const auto level = static_cast<std::size_t>(stencil.level);
    // An inverted mask that raises everything else does so before the level it raises to is in force.
    const Rect reach = intersect(clips.back(), level < levelBounds.size() ? levelBounds[level] : raised);
    const Rect bounds = intersect(reach, toPixels.apply(area));
    // What lies off the surface, outside the clip or outside every mask, changes no pixel.
    if (isEmpty(bounds)) return;
    if (stencil.mode == Stencil::Mode::Raise || stencil.mode == Stencil::Mode::Cut) raised = unite(raised, bounds);

    const bool paints = stencil.mode == Stencil::Mode::Paint;
    const bool upright = toPixels.b == 0 && toPixels.c == 0;
    const bool covers =
        isOpaque && premultiplied.a == kOpaque && upright && paints && stencil.level == 0 && !stencil.hasCuts;
    const bool blends = !covers || areaOf(bounds) < kShareDrawnUnblended * areaOf(shown);
    if (!isBatchOpen || batches.back().blends != blends) openBatch(blends);
    const auto corner = [&](Vec2 at, Vec2 from) { return Vertex{toPixels.apply(at), from, premultiplied}; };
    // The source's y runs down, so its "top" is the picture's lower edge.
    vertices.insert(vertices.end(), {corner({area.left(), area.bottom()}, {source.left(), source.top()}),
                                     corner({area.right(), area.bottom()}, {source.right(), source.top()}),
                                     corner({area.left(), area.top()}, {source.left(), source.bottom()}),
                                     corner({area.right(), area.top()}, {source.right(), source.bottom()})});
    notes.push_back({bounds, reach, covers, paints, upright, false, texture});
}

void Canvas::State::addPiece(const Texture& texture, Rect source, Rect area, const Transform& toPixels,
                             Color premultiplied, bool isOpaque, bool stretchesX, bool stretchesY) {
    // The sampler picks the level of the mipmap by the axis along which the piece shrinks most, which blurs it across
    // as well and mixes in what lies beside it in the sheet. A piece shrunk along its stretching axis much more than
    // along the other, and than at its own size, is drawn in strips across that axis: each shows a short stretch of
    // the picture, shrunk no more than that, from where the whole piece would show it. Across a border, where the
    // picture has its details, every texel counts, and the piece is shrunk as its corners are.
    const Size pixelsPerUnit{std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d)};
    const Size onSurface{area.size.width * pixelsPerUnit.width, area.size.height * pixelsPerUnit.height};
    const Size shrink{source.size.width / onSurface.width, source.size.height / onSurface.height};
    // The most texels to a pixel that leave the piece as sharp as it can be: as many as along the other axis, as at
    // its own size, or one.
    const Size harmless{std::max({shrink.height, kPictureScale / pixelsPerUnit.width, 1.f}),
                        std::max({shrink.width, kPictureScale / pixelsPerUnit.height, 1.f})};
    const bool alongX = stretchesX && shrink.width > kMostSqueeze * harmless.width;
    const bool alongY = stretchesY && shrink.height > kMostSqueeze * harmless.height;
    if (!alongX && !alongY) {
        return addQuad(texture.getId(), shareOf(texture, source), area, toPixels, premultiplied, isOpaque);
    }

    const float length = alongX ? onSurface.width : onSurface.height;
    const int strips = static_cast<int>(std::ceil(length / kStripPixels));
    const float stretch = length / static_cast<float>(strips) * (alongX ? harmless.width : harmless.height);
    for (int strip = 0; strip < strips; ++strip) {
        const float from = static_cast<float>(strip) / static_cast<float>(strips);
        const float to = static_cast<float>(strip + 1) / static_cast<float>(strips);
        const float middle = (from + to) / 2;
        Rect part;
        Rect shown;
        if (alongX) {
            part = between(area.left() + area.size.width * from, area.bottom(), area.left() + area.size.width * to,
                           area.top());
            const float at = source.left() + source.size.width * middle;
            shown = between(at - stretch / 2, source.bottom(), at + stretch / 2, source.top());
        } else {
            part = between(area.left(), area.bottom() + area.size.height * from, area.right(),
                           area.bottom() + area.size.height * to);
            // The source's y runs down, so the piece's bottom is its "top".
            const float at = source.top() - source.size.height * middle;
            shown = between(source.left(), at - stretch / 2, source.right(), at + stretch / 2);
        }
        addQuad(texture.getId(), shareOf(texture, shown), part, toPixels, premultiplied, isOpaque);
    }
}

void Canvas::State::openBatch(bool blends) {
    batches.push_back({notes.size(), clips.back(), stencil, blends});
    isBatchOpen = true;
}

void Canvas::State::group(std::size_t firstQuad, std::size_t end) {
    const auto overlaps = [](Rect one, Rect other) {
        return one.left() < other.right() && other.left() < one.right() && one.bottom() < other.top() &&
               other.bottom() < one.top();
    };
    groups.clear();
    for (std::size_t quad = firstQuad; quad < end; ++quad) {
        const Note& note = notes[quad];
        if (note.isLeftOut) continue;
        // A quad may join the last group of its texture if nothing in the groups after that one overlaps it. One
        // without a texture goes with any.
        auto joined = groups.end();
        for (auto later = groups.end(); later != groups.begin();) {
            --later;
            if (note.texture == kNoTexture || later->texture == kNoTexture || later->texture == note.texture) {
                joined = later;
                break;
            }
            if (overlaps(later->bounds, note.bounds) && std::ranges::any_of(later->quads, [&](std::size_t other) {
                    return overlaps(notes[other].bounds, note.bounds);
                })) {
                break;
            }
        }
        if (joined == groups.end()) joined = groups.insert(groups.end(), {note.texture});
        if (joined->texture == kNoTexture) joined->texture = note.texture;
        joined->quads.push_back(quad);
        joined->bounds = unite(joined->bounds, note.bounds);
    }
}

void Canvas::State::draw(const Batch& batch, const Group& group) {
    // Software rasterisers pay for each of a draw call's textures at every pixel, so a call has one at most.
    const unsigned textures[] = {group.texture};
    for (std::size_t first = 0; first < group.quads.size(); first += DrawCall::kMostQuads) {
        submitted.clear();
        const std::size_t last = std::min(group.quads.size(), first + DrawCall::kMostQuads);
        for (const std::size_t quad : std::span(group.quads).subspan(first, last - first)) {
            const float slot = notes[quad].texture == kNoTexture ? Vertex::kUntextured : 0;
            for (Vertex corner : std::span(vertices).subspan(quad * kQuadCorners, kQuadCorners)) {
                corner.slot = slot;
                submitted.push_back(corner);
            }
            const auto corners = std::span(submitted).last(kQuadCorners);
            const std::array<Vec2, kQuadCorners> outline{corners[0].position, corners[1].position, corners[3].position,
                                                         corners[2].position};
            filledPixels += areaInside(outline, notes[quad].reach);
        }
        renderer.draw({submitted, std::span(textures, group.texture == kNoTexture ? 0 : 1), batch.clip, batch.stencil,
                       batch.blends});
        ++drawCalls;
    }
}

void Canvas::State::cull() {
    // No mask is open while an unmasked quad is drawn, so one that covers the surface hides all that came before it,
    // masks and all.
    const auto isWhole = [this](const Note& note) { return note.covers && encloses(note.bounds, shown); };
    const auto whole = std::ranges::find_if(notes.rbegin(), notes.rend(), isWhole);
    const auto firstSeen = static_cast<std::size_t>(whole == notes.rend() ? 0 : notes.rend() - whole - 1);
    for (std::size_t index = 0; index < firstSeen; ++index) notes[index].isLeftOut = true;

    std::vector<Rect> covers;
    for (std::size_t index = notes.size(); index-- > firstSeen;) {
        Note& note = notes[index];
        const Rect bounds = note.bounds;
        if (note.paints && !covers.empty()) {
            Rect kept = bounds;
            for (const Rect& cover : covers) {
                if (note.upright)
                    kept = uncovered(kept, cover);
                else if (encloses(cover, kept))
                    kept = {};
            }
            note.isLeftOut = isEmpty(kept);
            if (!note.isLeftOut && kept != bounds) {
                trim(std::span(vertices).subspan(index * kQuadCorners, kQuadCorners), kept);
                note.bounds = kept;
            }
        }
        // A cover that is partly covered itself still leaves nothing to see through the whole of its bounds.
        if (!note.covers || areaOf(bounds) < kShareThatCovers * areaOf(shown)) continue;
        if (covers.size() < kMostCovers) {
            covers.push_back(bounds);
            continue;
        }
        const auto smallest = std::ranges::min_element(covers, {}, areaOf);
        if (areaOf(*smallest) < areaOf(bounds)) *smallest = bounds;
    }
}

void Canvas::State::submit() {
    cull();
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const std::size_t end = index + 1 < batches.size() ? batches[index + 1].firstQuad : notes.size();
        group(batches[index].firstQuad, end);
        for (const Group& each : groups) draw(batches[index], each);
    }
    vertices.clear();
    notes.clear();
    batches.clear();
    closeBatch();
}

void Canvas::State::setStencil(Stencil next) {
    closeBatch();
    stencil = next;
}

void Canvas::State::shiftLevel(int level, Stencil::Mode mode) {
    setStencil({level, mode});
    addQuad(kNoTexture, {}, clips.back(), {}, kWhite, false);
}

Canvas::Canvas(Renderer& renderer) : state_(std::make_unique<State>(State{renderer})) {}

Canvas::~Canvas() = default;

void Canvas::beginFrame(Size designArea) {
    const Rect shown = letterbox(designArea, state_->renderer.getSurfaceSize().value_or(designArea));
    // One scale for both axes, although the width was rounded, keeps glyphs on whole pixels.
    const float scale = designArea.height > 0 ? shown.size.height / designArea.height : 1;
    state_->worldToPixels = {scale, 0, 0, scale, shown.origin.x, shown.origin.y};
    state_->shown = shown;
    state_->clips = {shown};
    state_->levelBounds = {shown};
    state_->drawCalls = 0;
    state_->filledPixels = 0;
    state_->renderer.clear();
}

void Canvas::endFrame() {
    flush();
    state_->renderer.finishFrame();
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
    const bool isOpaque = frame.isOpaque() && blend == Blend::Normal;
    color = premultiply(color, blend);
    if (!frame.getSlice()) {
        return state_->addQuad(texture.getId(), shareOf(texture, pixels), area, toPixels, color, isOpaque);
    }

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
            state_->addPiece(texture, source, band, toPixels, color, isOpaque, column == 1, row == 1);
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
    if (color.a == 0) return;
    state_->addQuad(texture, source, area, toPixels, premultiply(color, Blend::Normal), texture == kNoTexture);
}

void Canvas::flush() {
    state_->submit();
}

void Canvas::pushClip(Rect world) {
    state_->closeBatch();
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
    state_->closeBatch();
    state_->clips.pop_back();
}

void Canvas::beginMask(float alphaThreshold, bool inverted) {
    using Mode = Stencil::Mode;
    const Stencil outer = state_->stencil;
    const int level = outer.level;
    // Two masks cannot both cut at one level, for the pixels that they cut would look alike.
    const bool cuts =
        inverted && (state_->masks.empty() || !state_->masks.back().cuts || state_->masks.back().outer.level != level);
    state_->masks.push_back({outer, cuts});
    state_->levelBounds.resize(static_cast<std::size_t>(level) + 1);
    state_->raised = {};
    if (cuts) {
        state_->setStencil({level, Mode::Cut, alphaThreshold, outer.hasCuts});
    } else if (inverted) {
        state_->shiftLevel(level, Mode::Raise);
        state_->setStencil({level + 1, Mode::Lower, alphaThreshold});
    } else {
        state_->setStencil({level, Mode::Raise, alphaThreshold});
    }
}

void Canvas::applyMask() {
    State::Mask& mask = state_->masks.back();
    if (mask.cuts) {
        mask.cut = state_->raised;
        return state_->setStencil({mask.outer.level, Stencil::Mode::Paint, -1, true});
    }
    const int level = mask.outer.level + 1;
    state_->levelBounds.resize(static_cast<std::size_t>(level));
    state_->levelBounds.push_back(state_->raised);
    state_->setStencil({level});
}

void Canvas::endMask() {
    const State::Mask mask = state_->masks.back();
    state_->masks.pop_back();
    if (mask.cuts) {
        state_->setStencil({mask.outer.level, Stencil::Mode::Uncut});
        state_->addQuad(kNoTexture, {}, mask.cut, {}, kWhite, false);
    } else {
        state_->shiftLevel(mask.outer.level + 1, Stencil::Mode::Lower);
    }
    state_->setStencil(mask.outer);
}

}  // namespace engine

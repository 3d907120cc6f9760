#include "engine/render/frame_record.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>

namespace engine {
namespace {

constexpr std::size_t kQuadCorners = 4;
/// What redrawing a rectangle costs beyond its pixels, counted in pixels that a software rasteriser fills meanwhile:
/// every draw call that crosses it is made again.
constexpr double kCostOfARectangle = 128 * 128;

/// FNV-1a over the bytes of each value.
class Hasher {
public:
    template <class Value>
    void add(const Value& value) {
        std::array<unsigned char, sizeof(Value)> bytes{};
        std::memcpy(bytes.data(), &value, sizeof(Value));
        for (const unsigned char byte : bytes) hash_ = (hash_ ^ byte) * 0x100000001b3;
    }

    std::uint64_t get() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325;
};

Rect onWholePixels(float left, float bottom, float right, float top) {
    const float x = std::floor(left);
    const float y = std::floor(bottom);
    return {{x, y}, {std::ceil(right) - x, std::ceil(top) - y}};
}

/// What one rectangle around both redraws beyond what the two redraw, which count their overlap twice.
double costOfJoining(Rect one, Rect other) {
    return areaOf(unite(one, other)) - areaOf(one) - areaOf(other);
}

/// Joins the two rectangles that cost least to join, if that is less than `most`.
bool joinCheapest(std::vector<Rect>& rects, double most) {
    std::size_t first = 0;
    std::size_t second = 0;
    double least = most;
    for (std::size_t one = 0; one < rects.size(); ++one) {
        for (std::size_t other = one + 1; other < rects.size(); ++other) {
            const double cost = costOfJoining(rects[one], rects[other]);
            if (cost < least) {
                least = cost;
                first = one;
                second = other;
            }
        }
    }
    if (first == second) return false;
    rects[first] = unite(rects[first], rects[second]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(second));
    return true;
}

/// `rect` less what `other` covers of it, where that leaves a rectangle; otherwise `rect` as it is.
Rect cutAway(Rect rect, Rect other) {
    if (!overlaps(rect, other)) return rect;
    if (encloses(other, rect)) return {};
    const bool spansAcross = other.left() <= rect.left() && other.right() >= rect.right();
    const bool spansUp = other.bottom() <= rect.bottom() && other.top() >= rect.top();
    if (spansAcross && other.bottom() <= rect.bottom())
        return {{rect.left(), other.top()}, {rect.size.width, rect.top() - other.top()}};
    if (spansAcross && other.top() >= rect.top())
        return {rect.origin, {rect.size.width, other.bottom() - rect.bottom()}};
    if (spansUp && other.left() <= rect.left())
        return {{other.right(), rect.bottom()}, {rect.right() - other.right(), rect.size.height}};
    if (spansUp && other.right() >= rect.right()) return {rect.origin, {other.left() - rect.left(), rect.size.height}};
    return rect;
}

/// A few rectangles around all of `bounds`.
std::vector<Rect> gather(const std::vector<Rect>& bounds) {
    std::vector<Rect> rects;
    for (const Rect& quad : bounds) {
        if (isEmpty(quad)) continue;
        const auto cheapest = std::ranges::min_element(rects, {}, [&](Rect rect) { return costOfJoining(rect, quad); });
        if (cheapest != rects.end() && costOfJoining(*cheapest, quad) < kCostOfARectangle)
            *cheapest = unite(*cheapest, quad);
        else
            rects.push_back(quad);
        if (rects.size() > FrameRecord::kMostChanges) joinCheapest(rects, INFINITY);
    }
    // A rectangle that grew may have come near another.
    for (bool joined = true; joined;) joined = joinCheapest(rects, kCostOfARectangle);
    // What two hold alike is redrawn once, where that leaves both whole rectangles: a rectangle that reaches into
    // another then holds only its own change, and what lies under it there need not be drawn again.
    for (Rect& rect : rects) {
        for (const Rect& other : rects) {
            if (&other != &rect) rect = cutAway(rect, other);
        }
    }
    std::erase_if(rects, isEmpty);
    return rects;
}

}  // namespace

void FrameRecord::clear() {
    vertices_.clear();
    calls_.clear();
    quads_.clear();
}

void FrameRecord::add(const DrawCall& call, const InkFinder& findInk) {
    Call kept{.firstVertex = vertices_.size(),
              .vertexCount = call.vertices.size(),
              .textureCount = std::min(call.textures.size(), DrawCall::kMostTextures),
              .clip = call.clip,
              .stencil = call.stencil,
              .blends = call.blends,
              .firstQuad = quads_.size()};
    std::copy_n(call.textures.begin(), kept.textureCount, kept.textures.begin());
    vertices_.insert(vertices_.end(), call.vertices.begin(), call.vertices.end());
    calls_.push_back(kept);

    Hasher state;
    for (std::size_t slot = 0; slot < kept.textureCount; ++slot) state.add(kept.textures[slot]);
    state.add(call.clip);
    state.add(call.stencil.level);
    state.add(call.stencil.mode);
    state.add(call.stencil.alphaThreshold);
    state.add(call.stencil.hasCuts);
    state.add(call.blends);
    for (std::size_t first = 0; first + kQuadCorners <= call.vertices.size(); first += kQuadCorners) {
        Hasher hasher = state;
        float left = INFINITY;
        float bottom = INFINITY;
        float right = -INFINITY;
        float top = -INFINITY;
        for (const Vertex& corner : call.vertices.subspan(first, kQuadCorners)) {
            hasher.add(corner.position);
            hasher.add(corner.source);
            hasher.add(corner.color);
            hasher.add(corner.slot);
            left = std::min(left, corner.position.x);
            bottom = std::min(bottom, corner.position.y);
            right = std::max(right, corner.position.x);
            top = std::max(top, corner.position.y);
        }
        // Clear texels blended change nothing, but otherwise they are drawn as they are.
        const auto corners = call.vertices.subspan(first, kQuadCorners);
        const float slot = corners.front().slot;
        if (findInk && call.blends && call.stencil.mode == Stencil::Mode::Paint && slot >= 0 &&
            slot < static_cast<float>(kept.textureCount)) {
            const InkMap* ink = findInk(kept.textures[static_cast<std::size_t>(slot)]);
            if (const std::optional<Rect> reach = ink ? ink->findReach(corners) : std::nullopt) {
                left = std::max(left, reach->left());
                bottom = std::max(bottom, reach->bottom());
                right = isEmpty(*reach) ? left : std::min(right, reach->right());
                top = std::min(top, reach->top());
            }
        }
        // What a quad can change lies inside its clip.
        left = std::max(left, call.clip.left());
        bottom = std::max(bottom, call.clip.bottom());
        right = std::min(right, call.clip.right());
        top = std::min(top, call.clip.top());
        const Rect bounds = right > left && top > bottom ? onWholePixels(left, bottom, right, top) : Rect{};
        quads_.push_back({hasher.get(), bounds});
    }
}

DrawCall FrameRecord::operator[](std::size_t index) const {
    const Call& call = calls_[index];
    return {std::span(vertices_).subspan(call.firstVertex, call.vertexCount),
            std::span(call.textures).first(call.textureCount), call.clip, call.stencil, call.blends};
}

DrawCall FrameRecord::within(std::size_t index, Rect area, std::vector<Vertex>& kept, std::size_t from,
                             std::size_t to) const {
    DrawCall call = (*this)[index];
    kept.clear();
    const std::size_t firstQuad = calls_[index].firstQuad;
    for (std::size_t first = 0; first + kQuadCorners <= call.vertices.size(); first += kQuadCorners) {
        const std::size_t place = firstQuad + first / kQuadCorners;
        if (place < from || place >= to || !overlaps(quads_[place].bounds, area)) continue;
        const auto corners = call.vertices.subspan(first, kQuadCorners);
        kept.insert(kept.end(), corners.begin(), corners.end());
    }
    call.vertices = kept;
    // Quads that draw no picture need no texture, which a software rasteriser would sample all the same.
    if (std::ranges::all_of(kept, [](const Vertex& corner) { return corner.slot == Vertex::kUntextured; }))
        call.textures = {};
    return call;
}

std::vector<FrameRecord::Quad> FrameRecord::findQuadsWithin(Rect area, std::size_t count) const {
    std::vector<Quad> within;
    for (const Quad& quad : std::span(quads_).first(std::min(count, quads_.size()))) {
        if (overlaps(quad.bounds, area)) within.push_back(quad);
    }
    return within;
}

std::optional<std::size_t> FrameRecord::findPlaceAfter(Rect area, std::span<const Quad> start) const {
    std::size_t place = 0;
    auto next = start.begin();
    for (std::size_t index = 0; index < quads_.size() && next != start.end(); ++index) {
        if (!overlaps(quads_[index].bounds, area)) continue;
        if (quads_[index] != *next++) return std::nullopt;
        place = index + 1;
    }
    if (next != start.end()) return std::nullopt;
    return place;
}

std::size_t FrameRecord::findLastSharedPlace(const FrameRecord& before, Rect area) const {
    std::size_t place = 0;
    std::size_t other = 0;
    for (; place < quads_.size(); ++place) {
        if (!overlaps(quads_[place].bounds, area)) continue;
        while (other < before.quads_.size() && !overlaps(before.quads_[other].bounds, area)) ++other;
        if (other == before.quads_.size() || before.quads_[other] != quads_[place]) break;
        ++other;
    }
    while (place > 0 && !isUnmaskedAt(place)) --place;
    return place;
}

bool FrameRecord::usesStencilFrom(std::size_t place, Rect area) const {
    for (std::size_t index = 0; index < calls_.size(); ++index) {
        const Call& call = calls_[index];
        const Stencil& stencil = call.stencil;
        if (stencil.mode == Stencil::Mode::Paint && stencil.level == 0 && !stencil.hasCuts) continue;
        const std::size_t end = call.firstQuad + call.vertexCount / kQuadCorners;
        for (std::size_t quad = std::max(place, call.firstQuad); quad < end; ++quad) {
            if (overlaps(quads_[quad].bounds, area)) return true;
        }
    }
    return false;
}

bool FrameRecord::isUnmaskedAt(std::size_t place) const {
    if (place == 0 && quads_.empty()) return true;
    // After the last quad, as after any of a call that only paints.
    if (place == quads_.size()) return isUnmaskedAt(place - 1) && calls_.back().stencil.mode == Stencil::Mode::Paint;
    // The call that holds the quad: calls without quads come before the one that begins where they do.
    const auto call = std::ranges::upper_bound(calls_, place, {}, &Call::firstQuad) - 1;
    const Stencil& stencil = call->stencil;
    if (stencil.level != 0 || stencil.hasCuts) return false;
    // A mask that begins with this call leaves every count as it found it until then.
    if (place == call->firstQuad) return stencil.mode != Stencil::Mode::Lower && stencil.mode != Stencil::Mode::Uncut;
    return stencil.mode == Stencil::Mode::Paint;
}

std::vector<Rect> FrameRecord::findUnpaired(std::span<const Quad> before, std::span<const Quad> after) {
    // A quad is nearly always unlike every other of its frame, so each of `after` is paired with the first free one
    // alike in `before`. Of those pairs, the longest run that is in order in both lists is kept: a pixel outside every
    // quad left over is then drawn by the same quads in the same order in both frames.
    std::vector<std::pair<std::uint64_t, std::size_t>> byHash;
    for (std::size_t index = 0; index < before.size(); ++index) byHash.emplace_back(before[index].hash, index);
    std::ranges::sort(byHash);
    std::vector<bool> isTaken(byHash.size());
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> partners(after.size(), kNone);
    for (std::size_t index = 0; index < after.size(); ++index) {
        const std::uint64_t hash = after[index].hash;
        for (auto alike = std::ranges::lower_bound(byHash, std::pair(hash, std::size_t{0}));
             alike != byHash.end() && alike->first == hash; ++alike) {
            const auto place = static_cast<std::size_t>(alike - byHash.begin());
            if (isTaken[place] || before[alike->second] != after[index]) continue;
            isTaken[place] = true;
            partners[index] = alike->second;
            break;
        }
    }

    // The longest rising run of partners: `ends[n]` ends the run of n + 1 that ends lowest.
    std::vector<std::size_t> ends;
    std::vector<std::size_t> previous(after.size(), kNone);
    for (std::size_t index = 0; index < after.size(); ++index) {
        if (partners[index] == kNone) continue;
        const auto place =
            std::ranges::lower_bound(ends, partners[index], {}, [&](std::size_t end) { return partners[end]; });
        if (place != ends.begin()) previous[index] = *(place - 1);
        if (place == ends.end())
            ends.push_back(index);
        else
            *place = index;
    }
    std::vector<bool> isKeptBefore(before.size());
    std::vector<bool> isKeptAfter(after.size());
    for (std::size_t index = ends.empty() ? kNone : ends.back(); index != kNone; index = previous[index]) {
        isKeptAfter[index] = true;
        isKeptBefore[partners[index]] = true;
    }

    std::vector<Rect> bounds;
    for (std::size_t index = 0; index < before.size(); ++index) {
        if (!isKeptBefore[index]) bounds.push_back(before[index].bounds);
    }
    for (std::size_t index = 0; index < after.size(); ++index) {
        if (!isKeptAfter[index]) bounds.push_back(after[index].bounds);
    }
    return bounds;
}

std::vector<Rect> FrameRecord::findChanges(const FrameRecord& next) const {
    const std::span<const Quad> before = quads_;
    const std::span<const Quad> after = next.quads_;
    // What both begin and end with pairs off at once.
    const std::size_t shortest = std::min(before.size(), after.size());
    std::size_t same = 0;
    while (same < shortest && before[same] == after[same]) ++same;
    std::size_t sameAtEnd = 0;
    while (sameAtEnd < shortest - same &&
           before[before.size() - 1 - sameAtEnd] == after[after.size() - 1 - sameAtEnd]) {
        ++sameAtEnd;
    }
    return gather(findUnpaired(before.subspan(same, before.size() - same - sameAtEnd),
                               after.subspan(same, after.size() - same - sameAtEnd)));
}

}  // namespace engine

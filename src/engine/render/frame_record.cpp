#include "engine/render/frame_record.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

namespace engine {
namespace {

constexpr std::size_t kQuadCorners = 4;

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

Rect unite(Rect one, Rect other) {
    if (!(one.size.width > 0 && one.size.height > 0)) return other;
    if (!(other.size.width > 0 && other.size.height > 0)) return one;
    const float left = std::min(one.left(), other.left());
    const float bottom = std::min(one.bottom(), other.bottom());
    return {{left, bottom}, {std::max(one.right(), other.right()) - left, std::max(one.top(), other.top()) - bottom}};
}

}  // namespace

void FrameRecord::clear() {
    vertices_.clear();
    calls_.clear();
}

void FrameRecord::add(const DrawCall& call) {
    Call kept{
        vertices_.size(), call.vertices.size(), {},         std::min(call.textures.size(), DrawCall::kMostTextures),
        call.clip,        call.stencil,         call.blends};
    std::copy_n(call.textures.begin(), kept.textureCount, kept.textures.begin());
    vertices_.insert(vertices_.end(), call.vertices.begin(), call.vertices.end());
    calls_.push_back(kept);
}

DrawCall FrameRecord::operator[](std::size_t index) const {
    const Call& call = calls_[index];
    return {std::span(vertices_).subspan(call.firstVertex, call.vertexCount),
            std::span(call.textures).first(call.textureCount), call.clip, call.stencil, call.blends};
}

std::vector<FrameRecord::Quad> FrameRecord::listQuads() const {
    std::vector<Quad> quads;
    for (const Call& call : calls_) {
        Hasher state;
        for (std::size_t slot = 0; slot < call.textureCount; ++slot) state.add(call.textures[slot]);
        state.add(call.clip);
        state.add(call.stencil.level);
        state.add(call.stencil.mode);
        state.add(call.stencil.alphaThreshold);
        state.add(call.stencil.hasCuts);
        state.add(call.blends);
        const auto corners = std::span(vertices_).subspan(call.firstVertex, call.vertexCount);
        for (std::size_t first = 0; first + kQuadCorners <= corners.size(); first += kQuadCorners) {
            Hasher hasher = state;
            float left = INFINITY;
            float bottom = INFINITY;
            float right = -INFINITY;
            float top = -INFINITY;
            for (const Vertex& corner : corners.subspan(first, kQuadCorners)) {
                hasher.add(corner.position);
                hasher.add(corner.source);
                hasher.add(corner.color);
                hasher.add(corner.slot);
                left = std::min(left, corner.position.x);
                bottom = std::min(bottom, corner.position.y);
                right = std::max(right, corner.position.x);
                top = std::max(top, corner.position.y);
            }
            // What a quad can change lies inside its clip.
            left = std::max(left, call.clip.left());
            bottom = std::max(bottom, call.clip.bottom());
            right = std::min(right, call.clip.right());
            top = std::min(top, call.clip.top());
            const Rect bounds = right > left && top > bottom ? onWholePixels(left, bottom, right, top) : Rect{};
            quads.push_back({hasher.get(), bounds});
        }
    }
    return quads;
}

Rect FrameRecord::findChanges(const FrameRecord& next) const {
    const std::vector<Quad> before = listQuads();
    const std::vector<Quad> after = next.listQuads();
    // What both begin with and end with is drawn the same, and so is what lies under it. A change between may move
    // any quad there, so all of them count.
    const std::size_t shortest = std::min(before.size(), after.size());
    std::size_t same = 0;
    while (same < shortest && before[same] == after[same]) ++same;
    std::size_t sameAtEnd = 0;
    while (sameAtEnd < shortest - same &&
           before[before.size() - 1 - sameAtEnd] == after[after.size() - 1 - sameAtEnd]) {
        ++sameAtEnd;
    }
    Rect changes;
    for (std::size_t index = same; index + sameAtEnd < before.size(); ++index)
        changes = unite(changes, before[index].bounds);
    for (std::size_t index = same; index + sameAtEnd < after.size(); ++index)
        changes = unite(changes, after[index].bounds);
    return changes;
}

}  // namespace engine

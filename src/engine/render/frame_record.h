#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/ink_map.h"
#include "engine/render/renderer.h"

namespace engine {

/// The draw calls of one frame, kept so that the next frame need only redraw where it differs.
class FrameRecord {
public:
    /// More rectangles of change than this are joined, the nearest first.
    static constexpr std::size_t kMostChanges = 16;

    /// A quad of a call with what it is drawn with, in a few numbers.
    struct Quad {
        std::uint64_t hash = 0;
        /// Empty when it changes no pixel.
        Rect bounds;

        bool operator==(const Quad& other) const { return hash == other.hash && bounds == other.bounds; }
    };

    /// The ink of a texture's picture, if it is known.
    using InkFinder = std::function<const InkMap*(unsigned texture)>;

    void clear();
    /// A quad that draws a picture blended is taken to change only what its ink reaches, if `findInk` knows it.
    void add(const DrawCall& call, const InkFinder& findInk = {});
    std::size_t size() const { return calls_.size(); }
    DrawCall operator[](std::size_t index) const;
    /// The call of that index with only those of its quads that may touch `area`, whose corners go into `kept`. Quads
    /// are counted across the whole frame, in the order drawn, and only those from `from` up to `to` are taken. It
    /// draws with no texture when none of them draws a picture.
    DrawCall within(std::size_t index, Rect area, std::vector<Vertex>& kept, std::size_t from = 0,
                    std::size_t to = std::numeric_limits<std::size_t>::max()) const;
    std::size_t countQuads() const { return quads_.size(); }

    /// Those of the first `count` quads that may touch `area`.
    std::vector<Quad> findQuadsWithin(Rect area, std::size_t count) const;
    /// Where this frame stands once it has drawn `start` in `area`, if it draws those first there: the place of the
    /// next quad that may touch it.
    std::optional<std::size_t> findPlaceAfter(Rect area, std::span<const Quad> start) const;
    /// The last place up to which this frame draws `area` as `before` does, and at which it leaves every stencil
    /// count at 0, so that the pixels there need nothing but their colour to go on from.
    std::size_t findLastSharedPlace(const FrameRecord& before, Rect area) const;

    /// Whether any of the quads from `place` on that may touch `area` tests or changes the stencil.
    bool usesStencilFrom(std::size_t place, Rect area) const;

    /// Rectangles on whole pixels outside which both frames leave the same pixels. They hold every quad that one of
    /// the two frames draws and the other does not, and two of them are one where that costs less to redraw. One that
    /// reaches into another is cut back to the rest, where that leaves a rectangle.
    std::vector<Rect> findChanges(const FrameRecord& next) const;

private:
    struct Call {
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::array<unsigned, DrawCall::kMostTextures> textures{};
        std::size_t textureCount = 0;
        Rect clip;
        Stencil stencil;
        bool blends = true;
        std::size_t firstQuad = 0;
    };

    /// Whether no mask is open before the quad at `place`.
    bool isUnmaskedAt(std::size_t place) const;

    /// The bounds of the quads left over when as many as can be are paired with one alike in the other list, in the
    /// order of both lists.
    static std::vector<Rect> findUnpaired(std::span<const Quad> before, std::span<const Quad> after);

    std::vector<Vertex> vertices_;
    std::vector<Call> calls_;
    std::vector<Quad> quads_;
};

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// The draw calls of one frame, kept so that the next frame need only redraw where it differs.
class FrameRecord {
public:
    void clear();
    void add(const DrawCall& call);
    std::size_t size() const { return calls_.size(); }
    DrawCall operator[](std::size_t index) const;

    /// The bounds, on whole pixels, of every quad that one of the two frames draws and the other does not: outside
    /// them both frames leave the same pixels.
    Rect findChanges(const FrameRecord& next) const;

private:
    struct Call {
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::array<unsigned, DrawCall::kMostTextures> textures{};
        std::size_t textureCount = 0;
        Rect clip;
        Stencil stencil;
        bool blends = true;
    };

    /// A quad with what it is drawn with, in a few numbers.
    struct Quad {
        std::uint64_t hash = 0;
        Rect bounds;

        bool operator==(const Quad& other) const { return hash == other.hash && bounds == other.bounds; }
    };

    std::vector<Quad> listQuads() const;

    std::vector<Vertex> vertices_;
    std::vector<Call> calls_;
};

}  // namespace engine

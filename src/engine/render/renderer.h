#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/geometry.h"

namespace engine {

struct Image;

/// A corner of a quad. Quads are four of them: bottom left, bottom right, top left, top right.
struct Vertex {
    static constexpr float kUntextured = -1;

    /// In pixels of the surface, from its bottom left.
    Vec2 position;
    /// In shares of the texture, from its top left.
    Vec2 source;
    /// Premultiplied, so that an alpha of 0 adds light: both blends fit in one draw call.
    Color color;
    /// Which of the draw call's textures.
    float slot = kUntextured;
};

/// How a draw call meets the masks. Each pixel counts the nested masks that let it through.
struct Stencil {
    /// Raise and Lower change the count by one. Cut marks a pixel as outside its level, so that it no longer stands at
    /// it, and Uncut marks it back: an inverted mask cuts its shape out and leaves the rest alone.
    enum class Mode { Paint, Raise, Lower, Cut, Uncut };

    /// Only pixels of this count are touched: painted, or their count changed; for Uncut, those cut out of it.
    int level = 0;
    Mode mode = Mode::Paint;
    /// Counts change only where the alpha drawn is above this.
    float alphaThreshold = -1;
    /// Pixels are cut out of this level, so that even at level 0 the count is looked at.
    bool hasCuts = false;
};

struct DrawCall {
    static constexpr std::size_t kMostTextures = 4;
    static constexpr std::size_t kMostQuads = 4096;

    std::span<const Vertex> vertices;
    std::span<const unsigned> textures;
    /// In whole pixels.
    Rect clip;
    Stencil stencil;
    /// False when every quad is opaque and large enough that reading the pixels under it is a waste.
    bool blends = true;
};

/// The device that holds textures and draws quads.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// In pixels; nothing for a renderer that shows nothing, whose pictures then need no pixels either.
    virtual std::optional<Size> getSurfaceSize() const = 0;

    /// A picture that stays smooth however small it is drawn. Ids are never 0.
    virtual unsigned createTexture(const Image& image) = 0;
    /// A square texture to be filled piece by piece and drawn at about its own size.
    virtual unsigned createAtlas(int side) = 0;
    /// Fills a part of the atlas that nothing has been drawn from since it was made, so what was drawn stays true.
    virtual void updateAtlas(unsigned atlas, int x, int y, const Image& piece) = 0;
    virtual void destroyTexture(unsigned texture) = 0;

    /// Makes the whole surface black and unmasked.
    virtual void clear() = 0;
    virtual void draw(const DrawCall& call) = 0;
    /// Everything of the frame has been drawn: it may now be shown, or read.
    virtual void finishFrame() {}
};

}  // namespace engine

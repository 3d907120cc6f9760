#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/render/frame_record.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws with OpenGL ES 2. Its context must be current for as long as it lives.
class GlRenderer : public Renderer {
public:
    explicit GlRenderer(std::function<Size()> surfaceSize);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    std::optional<Size> getSurfaceSize() const override { return surfaceSize_(); }
    unsigned createTexture(const Image& image) override;
    unsigned createAtlas(int side) override;
    void updateAtlas(unsigned atlas, int x, int y, const Image& piece) override;
    void destroyTexture(unsigned texture) override;
    void clear() override;
    void draw(const DrawCall& call) override;
    void finishFrame() override;

    /// Puts the last frame where it is shown, unless it is there already; `again` when what was shown has been lost.
    /// Tells whether it did, so that the shown surface must be swapped.
    bool showFrame(bool again);
    /// What the last frame drew.
    Image readPixels() const;
    /// Whether a frame is drawn aside and redraws only where it differs from the one before, which it does unless
    /// told otherwise. Either way every frame shows the same.
    void setRetainsFrames(bool retains);
    /// The pixels that the last frame cleared and drew again: all of them, unless it was drawn aside.
    double getRedrawnPixels() const { return redrawnPixels_; }
    /// Draws the last frame again, whole, on a surface like the one aside, and gives its pixels: those of
    /// readPixels(), unless redrawing in part went wrong. Nothing when the frame was not drawn aside, or a texture
    /// changed in the middle of it, for then it cannot be drawn again.
    std::optional<Image> drawWholeAgain();

private:
    struct Program {
        unsigned id = 0;
        int pixelSize = 0;
        int alphaThreshold = 0;
    };

    /// Colour in a texture, and a stencil.
    struct Surface {
        unsigned framebuffer = 0;
        unsigned texture = 0;
        unsigned stencil = 0;
        Size size;
        bool isComplete = false;

        void destroy();
    };

    static Program link(std::size_t textureCount, bool isMask);
    void execute(const DrawCall& call, Rect scissor);
    /// A texture changes: the frames before it no longer tell what the next one may keep.
    void noteTextureChange();
    /// Makes the surface aside the size of the frame, unless it is already, and tells whether there is one.
    bool prepareRetainedSurface();
    /// Makes the surface the size of the frame unless it is already, and tells whether it had to.
    bool fit(Surface& surface);
    void drawRetained();
    /// Clears the whole of the surface that is bound.
    void clearBound();
    Image read(unsigned framebuffer) const;

    std::function<Size()> surfaceSize_;
    Size frameSize_;
    /// By number of textures and whether it draws a mask. Software rasterisers pay for every branch of a shader, taken
    /// or not, so each draw call gets one with no more than it needs.
    std::map<std::pair<std::size_t, bool>, Program> programs_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    bool hasMipmaps_ = false;

    bool retainsFrames_ = true;
    /// Whether the frame being drawn, or the last one, is drawn aside.
    bool retainsFrame_ = false;
    unsigned shownFramebuffer_ = 0;
    Surface retained_;
    /// Where drawWholeAgain() draws.
    Surface whole_;
    FrameRecord frame_;
    FrameRecord lastFrame_;
    /// The corners of the quads of a call that cross the rectangle being redrawn.
    std::vector<Vertex> kept_;
    bool isDrawing_ = false;
    /// After a texture changed in the middle of a frame, the rest of it is drawn as it comes.
    bool drawsAsItComes_ = false;
    /// The next frame is drawn whole.
    bool isStale_ = true;
    /// The surface aside holds what is not yet shown.
    bool isUnshown_ = false;
    double redrawnPixels_ = 0;
};

}  // namespace engine

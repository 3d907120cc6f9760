#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/frame_record.h"
#include "engine/render/image.h"
#include "engine/render/ink_map.h"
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
    /// Gives the areas of the shown surface that must be put on the screen: none when nothing changed.
    std::vector<Rect> showFrame(bool again);
    /// Whether the shown surface keeps what is drawn on it and can show parts of it. Frames are then redrawn in part
    /// there, with no surface aside, and only what changed is to be shown.
    void setShownSurfaceKeepsFrames(bool keeps);
    /// What the last frame drew.
    Image readPixels() const;
    /// Whether a frame is drawn aside and redraws only where it differs from the one before, which it does unless
    /// told otherwise. Either way every frame shows the same.
    void setRetainsFrames(bool retains);
    /// The pixels that the last frame cleared and drew again: all of them, unless it was drawn aside.
    double getRedrawnPixels() const { return redrawnPixels_; }
    /// Of those, the pixels that began from what an earlier frame drew there under what changes.
    double getPixelsFromUnderlays() const { return pixelsFromUnderlays_; }
    /// Draws the last frame again, whole, on a surface like the one aside, and gives its pixels: those of
    /// readPixels(), unless redrawing in part went wrong. Nothing when the frame was not drawn aside, or a texture
    /// changed in the middle of it, for then it cannot be drawn again.
    std::optional<Image> drawWholeAgain();

    /// What a program draws. Software rasterisers pay for every branch of a shader, taken or not, so each draw call
    /// gets one with no more than it needs.
    struct Shading {
        std::size_t textureCount = 0;
        /// Some of the quads draw no picture, only their colour.
        bool hasUntextured = false;
        bool isMask = false;
        /// Puts the texels of its one texture on the surface as they are, with nothing blended.
        bool copies = false;

        auto operator<=>(const Shading&) const = default;
    };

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

    /// What an area of the surface aside held part way through drawing a frame, and the quads drawn there until then.
    /// A later frame that begins with the same quads there starts from it.
    struct Underlay {
        Rect area;
        std::vector<FrameRecord::Quad> drawn;
        /// Holds the pixels of the area.
        unsigned texture = 0;
        /// By the frame being drawn; one that a frame leaves unused is dropped.
        bool isUsed = false;
    };

    static constexpr std::size_t kEveryQuad = std::numeric_limits<std::size_t>::max();

    /// A texture with smaller levels of its picture.
    struct Mipmapped {
        Size size;
        /// Drawn from its largest level alone, as the last quads that drew from it could be.
        bool isMagnified = false;
    };

    static Program link(const Shading& shading);
    void execute(const DrawCall& call, Rect scissor, bool copies = false);
    /// Whether the quad shows a picture with smaller levels magnified, so that they need not be read; nothing when it
    /// shows no such picture.
    std::optional<bool> showsMagnified(const DrawCall& call, std::size_t quad) const;
    /// Sets the filter of the call's textures, which are bound, for quads that show them magnified or not.
    void fitFilters(const DrawCall& call, bool isMagnified);
    /// A texture changes: the frames before it no longer tell what the next one may keep.
    void noteTextureChange();
    /// Makes the surface aside the size of the frame, unless it is already, and tells whether there is one.
    bool prepareRetainedSurface();
    /// Where a frame that is kept is drawn.
    unsigned getKeptFramebuffer() const { return shownKeepsFrames_ ? shownFramebuffer_ : retained_.framebuffer; }
    /// The area is drawn again, and is to be shown.
    void noteRedrawn(Rect area);
    /// Makes the surface the size of the frame unless it is already, and tells whether it had to.
    bool fit(Surface& surface);
    void drawRetained();
    /// Redraws a change from an underlay, if one holds it, and tells whether it did.
    bool redrawOnUnderlay(Rect change);
    /// Redraws a change whole, keeping an underlay of it when that will spare later frames some drawing. `changes` are
    /// all of the frame's.
    void redrawKeepingUnderlay(Rect change, std::span<const Rect> changes);
    /// Redraws an area whole, keeping an underlay of what the quads before `place` draw there.
    void redrawKeepingUnderlay(Rect area, std::size_t place);
    /// Draws those quads from `from` up to `to` that touch `area`, as far as they lie in it.
    void redraw(Rect area, std::size_t from = 0, std::size_t to = kEveryQuad);
    void clearArea(Rect area, unsigned buffers);
    /// A texture with the pixels of an area of the bound surface.
    static unsigned keepPixels(Rect area);
    void dropUnderlays();
    /// Puts `area` of the picture of a texture that covers `place` on the bound surface.
    void copyFrom(unsigned texture, Rect place, Rect area);
    static void setScissor(Rect area);
    /// Clears the whole of the surface that is bound.
    void clearBound();
    Image read(unsigned framebuffer) const;

    std::function<Size()> surfaceSize_;
    Size frameSize_;
    std::map<Shading, Program> programs_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    bool hasMipmaps_ = false;

    bool retainsFrames_ = true;
    bool shownKeepsFrames_ = false;
    /// The size of the shown surface when frames are kept there.
    Size shownSize_;
    /// Whether the frame being drawn, or the last one, is drawn aside.
    bool retainsFrame_ = false;
    unsigned shownFramebuffer_ = 0;
    Surface retained_;
    /// Where drawWholeAgain() draws.
    Surface whole_;
    std::vector<Underlay> underlays_;
    std::unordered_map<unsigned, Mipmapped> mipmapped_;
    /// Of every texture made from a picture.
    std::unordered_map<unsigned, InkMap> inks_;
    FrameRecord frame_;
    FrameRecord lastFrame_;
    /// The corners of the quads of a call that cross the rectangle being redrawn.
    std::vector<Vertex> kept_;
    bool isDrawing_ = false;
    /// After a texture changed in the middle of a frame, the rest of it is drawn as it comes.
    bool drawsAsItComes_ = false;
    /// The next frame is drawn whole.
    bool isStale_ = true;
    /// What frames drew since the last was shown.
    std::vector<Rect> unshown_;
    double redrawnPixels_ = 0;
    double pixelsFromUnderlays_ = 0;
};

}  // namespace engine

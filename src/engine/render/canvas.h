#pragma once

#include <memory>

#include "engine/geometry.h"

namespace engine {

class Renderer;
class SpriteFrame;

enum class Blend { Normal, Additive };

/// The largest rectangle of the design area's shape in the middle of the surface, on whole pixels.
Rect letterbox(Size designArea, Size surface);

/// What nodes draw on. It gathers their quads into as few of the renderer's draw calls as the order allows.
class Canvas {
public:
    explicit Canvas(Renderer& renderer);
    ~Canvas();

    /// Clears to black and shows the design area as large as the renderer's surface allows, letterboxed.
    void beginFrame(Size designArea);
    void endFrame();
    int getDrawCalls() const;
    /// Pixels that the quads of the frame cover once the clips, the masks' bounds and the surface have cut them: a
    /// pixel drawn twice counts twice. Masks count too, for their pixels are shaded although they show nothing.
    double getFilledPixels() const;

    /// Fills `area` with the frame: nine-sliced when the frame has a slice, else stretched.
    void drawFrame(const SpriteFrame& frame, Rect area, const Transform& transform, Color color,
                   Blend blend = Blend::Normal);
    void fillRect(Rect area, const Transform& transform, Color color);

    /// For those who place quads on the surface's pixels themselves: the map from the world to those pixels, and a
    /// part of a texture (`source`, in shares of it from the top left) drawn over `area` as `toPixels` maps it.
    const Transform& getWorldToPixels() const;
    void drawTexture(unsigned texture, Rect source, Rect area, const Transform& toPixels, Color color);
    /// Hands over what has been gathered, which must happen before a texture in use is overwritten.
    void flush();

    /// Limits drawing to an upright rectangle of the world. Clips nest.
    void pushClip(Rect world);
    void popClip();

    /// What is drawn between beginMask() and applyMask() is not shown: it limits what is drawn until endMask().
    /// Masks nest.
    void beginMask(float alphaThreshold, bool inverted);
    void applyMask();
    void endMask();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine

/*
 * Sizes a layer to the window once, at construction, and paints a colour layer's bounds with its
 * fill multiplied by the resolved tint.
 */
#include "engine/scene/layer.h"

#include "engine/director.h"
#include "engine/render/canvas.h"

namespace engine {

Layer::Layer() {
    setPlacedByCorner(true);
    setAnchorPoint(kCenterAnchor);
    setContentSize(director().getWinSize());
}

void LayerColor::draw(Canvas& canvas, const DrawState& state) const {
    if (fill_.a != 0) canvas.fillRect(getLocalBounds(), state.transform, fill_ * state.color);
}

}  // namespace engine

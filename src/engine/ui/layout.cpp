/*
 * Draws an optional background colour beneath the inherited picture.
 */
#include "engine/ui/layout.h"

#include "engine/render/canvas.h"

namespace engine {

RefPtr<Node> Layout::cloneAlone() const {
    return new Layout(*this);
}

void Layout::draw(Canvas& canvas, const DrawState& state) const {
    // Multiplying by the state's colour tints the background along with the picture.
    if (background_.a > 0) canvas.fillRect(getLocalBounds(), state.transform, background_ * state.color);
    ImageView::draw(canvas, state);
}

}  // namespace engine

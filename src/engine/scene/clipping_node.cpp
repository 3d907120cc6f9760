/*
 * Draws the stencil between beginMask() and applyMask(), then the node's own content and children
 * before endMask().
 */
#include "engine/scene/clipping_node.h"

#include "engine/render/canvas.h"

namespace engine {

void ClippingNode::visit(Canvas& canvas, const DrawState& inherited) const {
    if (!isVisible()) return;
    const DrawState own = resolveDrawState(inherited);
    canvas.beginMask(alphaThreshold_, inverted_);
    // The stencil gets the node's transform but plain white, so the node's tint and opacity do not
    // reach it.
    if (stencil_) stencil_->visit(canvas, {own.transform, kWhite});
    canvas.applyMask();
    visitContent(canvas, own);
    canvas.endMask();
}

}  // namespace engine

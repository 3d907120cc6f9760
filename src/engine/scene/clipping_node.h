#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Draws its children only where the stencil's alpha is above the threshold; when inverted, only where it is not.
class ClippingNode : public Node {
public:
    /// The stencil is placed like a child, but is never shown.
    explicit ClippingNode(RefPtr<Node> stencil) : stencil_(std::move(stencil)) {}

    void setInverted(bool inverted) { inverted_ = inverted; }
    /// From 0 to 1.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void visit(Canvas& canvas, const DrawState& inherited) const override;

private:
    RefPtr<Node> stencil_;
    float alphaThreshold_ = 0;
    bool inverted_ = false;
};

}  // namespace engine

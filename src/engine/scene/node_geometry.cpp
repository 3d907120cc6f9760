// Where a node is and how it is drawn: pins, transforms and the walk over the tree.

#include <algorithm>

#include "engine/render/canvas.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Two pins stretch the node between them and win over a size share: in a parent of 200, pins of 20
// and 30 give 150. In a parent of 40 the result would be -10, so it stops at 0.
float pinnedLength(const AxisPins& pins, float parentLength, float length) {
    if (pins.start && pins.end) return std::max(parentLength - *pins.start - *pins.end, 0.f);
    return pins.sizeShare ? parentLength * *pins.sizeShare : length;
}

// Turns a pinned edge into the position of the anchor; the start pin wins over the end pin. With
// parent 200, length 50 and anchor 0.5, a start pin of 20 gives 45, and an end pin of 30 gives 200
// - 30 - 25 = 145.
float pinnedPosition(const AxisPins& pins, float parentLength, float length, float anchor, float position) {
    if (pins.start) return *pins.start + anchor * length;
    if (pins.end) return parentLength - *pins.end - (1 - anchor) * length;
    return pins.positionShare ? parentLength * *pins.positionShare + pins.offset : position;
}

}  // namespace

// The new size is stored first because the pins and the children read it. onSizeChanged() comes
// last and finds the children already laid out.
void Node::setContentSize(Size size) {
    if (size == size_) return;
    size_ = size;
    placeByPins();
    for (const auto& child : children_) child->followParentSize();
    onSizeChanged();
}

void Node::setPins(const Pins& pins) {
    pins_ = pins;
    followParentSize();
}

void Node::followParentSize() {
    if (!parent_) return;
    const Size around = parent_->size_;
    setContentSize(
        {pinnedLength(pins_.x, around.width, size_.width), pinnedLength(pins_.y, around.height, size_.height)});
    // Needed even when the length is unchanged and setContentSize() returns early: an end pin
    // moves the node whenever the parent's size changes.
    placeByPins();
}

void Node::placeByPins() {
    if (!parent_) return;
    const Size around = parent_->size_;
    // A node placed by its corner is pinned as if its anchor were zero.
    const Vec2 anchor = placedByCorner_ ? Vec2{} : anchor_;
    position_ = {pinnedPosition(pins_.x, around.width, size_.width, anchor.x, position_.x),
                 pinnedPosition(pins_.y, around.height, size_.height, anchor.y, position_.y)};
}

Transform Node::getTransformToParent() const {
    // Turning about the vertical axis only narrows the width: 60 degrees halves it, and beyond 90
    // the node is mirrored.
    const float scaleX = rotationY_ == 0 ? scale_.x : scale_.x * std::cos(rotationY_ * kRadiansPerDegree);
    Transform transform{.a = scaleX, .d = scale_.y};
    if (rotation_ != 0) {
        const float cosine = std::cos(rotation_ * kRadiansPerDegree);
        const float sine = std::sin(rotation_ * kRadiansPerDegree);
        transform = {cosine * scaleX, -sine * scaleX, sine * scale_.y, cosine * scale_.y};
    }
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    // Shifts the node so that its pivot stays put under scale and rotation. With width 100, anchor
    // 0.5, scale 2 and position 300, the pivot moves from 50 to 100, so the shift is 200 and the
    // node spans 200 to 400. Placed by its corner, it spans 250 to 450, about the same centre as
    // unscaled.
    const Vec2 shift = (placedByCorner_ ? position_ + pivot : position_) - transform.apply(pivot);
    transform.tx = shift.x;
    transform.ty = shift.y;
    return transform;
}

Transform Node::getTransformToWorld() const {
    return parent_ ? parent_->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

void Node::setOpacity(int opacity) {
    // Clamped before narrowing, as 300 would otherwise wrap to 44.
    color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque));
}

DrawState Node::resolveDrawState(const DrawState& inherited) const {
    DrawState own{inherited.transform * getTransformToParent(), inherited.color * color_};
    adjustDrawState(own);
    return own;
}

void Node::visit(Canvas& canvas, const DrawState& inherited) const {
    if (visible_) visitContent(canvas, resolveDrawState(inherited));
}

void Node::visitContent(Canvas& canvas, const DrawState& own) const {
    // Without cascading, children start from white and full opacity, which also stops what this
    // node inherited from its ancestors.
    DrawState passedOn{own.transform, cascadeColor_ ? own.color : kWhite};
    passedOn.color.a = cascadeOpacity_ ? own.color.a : kOpaque;

    const auto visitChildren = [&](auto first, auto last) {
        if (first == last) return;
        if (clipsChildren_) canvas.pushClip(own.transform.apply(getLocalBounds()));
        std::for_each(first, last, [&](const auto& child) { child->visit(canvas, passedOn); });
        if (clipsChildren_) canvas.popClip();
    };
    // Children with a negative z-order are drawn behind the node, the rest in front. The search
    // needs the list sorted.
    const auto firstInFront = std::ranges::lower_bound(children_, 0, {}, &Node::zOrder_);
    visitChildren(children_.begin(), firstInFront);
    // Zero opacity skips only the node's own drawing; its children are still visited, since they
    // may not take on its opacity.
    if (own.color.a != 0) draw(canvas, own);
    visitChildren(firstInFront, children_.end());
}

}  // namespace engine

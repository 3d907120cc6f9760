/*
 * Turns a node's touch callbacks into phases for the subclass and the handlers. hitTest() decides
 * whether a point counts as on the widget, and each callback then goes through deliver(), which
 * sets pressed_, calls react() and only then the handlers.
 */
#include "engine/ui/widget.h"

#include <algorithm>

namespace engine {

Widget::Widget() {
    setAnchorPoint(kCenterAnchor);
}

RefPtr<Node> Widget::cloneAlone() const {
    return new Widget(*this);
}

void Widget::onClick(std::function<void()> handler) {
    clickHandler_ = std::move(handler);
    setTouchEnabled(true);
}

void Widget::onTouch(std::function<void(TouchPhase)> handler) {
    touchHandler_ = std::move(handler);
    setTouchEnabled(true);
}

bool Widget::isUsable() const {
    for (const Node* node = this; node; node = node->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && !widget->enabled_) return false;
    }
    return true;
}

bool Widget::hitTest(Vec2 world) const {
    const Size size = getContentSize();
    // Grows round the same centre: with the default minimum, a widget of 20 by 80 is touched as 56
    // by 80.
    const Size target{std::max(size.width, minTouchSize_), std::max(size.height, minTouchSize_)};
    return Rect{size.center() - target.center(), target}.contains(convertToNodeSpace(world)) && isUsable();
}

bool Widget::onTouchBegan(Touch& touch) {
    deliver(touch, TouchPhase::Began);
    return true;
}

void Widget::onTouchMoved(Touch& touch) {
    deliver(touch, TouchPhase::Moved);
}

void Widget::onTouchEnded(Touch& touch) {
    // Tested again at the release, since the widget may have been hidden or disabled while the
    // finger was down.
    deliver(touch, isShown() && hitTest(touch.location) ? TouchPhase::Ended : TouchPhase::Cancelled);
}

void Widget::onTouchCancelled(Touch& touch) {
    deliver(touch, TouchPhase::Cancelled);
}

void Widget::onExit() {
    // A widget removed under the finger must not come back looking pressed.
    pressed_ = false;
    Node::onExit();
}

void Widget::deliver(const Touch& touch, TouchPhase phase) {
    pressed_ = phase == TouchPhase::Began || (phase == TouchPhase::Moved && hitTest(touch.location));
    react(touch, phase);
    notify(touchHandler_, phase);
    if (phase == TouchPhase::Ended) notify(clickHandler_);
}

}  // namespace engine

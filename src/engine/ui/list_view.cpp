#include "engine/ui/list_view.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"

namespace engine {
namespace {

constexpr float kHintBreadth = 4;
constexpr float kShortestHint = 24;
constexpr Color kHintColor{255, 255, 255, 90};

}  // namespace

RefPtr<Node> ListView::cloneAlone() const {
    return new ListView(*this);
}

void ListView::addItem(const RefPtr<Node>& item) {
    if (item) addContent(*item);
}

void ListView::removeAllItems() {
    removeAllChildren();
    jumpTo(0);
}

float ListView::getContentLength() const {
    float length = 0;
    for (const RefPtr<Node>& item : getItems()) length += lengthOf(item->getContentSize()) + itemMargin_;
    return getItems().empty() ? 0 : length - itemMargin_;
}

Size ListView::getInnerSize() const {
    const Size size = getContentSize();
    const float length = getViewLength() + getMaxOffset();
    return getDirection() == Direction::Vertical ? Size{size.width, length} : Size{length, size.height};
}

void ListView::arrange() {
    const float spareBefore = gravity_ == Gravity::Start ? 0 : gravity_ == Gravity::Center ? 0.5f : 1;
    const float breadth = breadthOf(getContentSize());
    float start = 0;
    for (const RefPtr<Node>& item : getItems()) {
        const Size size = item->getContentSize();
        place(*item, start + lengthOf(size) / 2, (breadth - breadthOf(size)) * spareBefore + breadthOf(size) / 2);
        start += lengthOf(size) + itemMargin_;
    }
}

void ListView::onRelease(float projected) {
    if (!snaps_) return coastTo(projected);
    float nearest = getMaxOffset();
    float start = 0;
    for (const RefPtr<Node>& item : getItems()) {
        if (std::abs(start - projected) < std::abs(nearest - projected)) nearest = start;
        start += lengthOf(item->getContentSize()) + itemMargin_;
    }
    snapTo(nearest);
}

void ListView::onTap(Vec2 local) {
    const auto& items = getItems();
    const auto tapped = std::ranges::find_if(
        items, [&](const RefPtr<Node>& item) { return item->isVisible() && item->getBoundingBox().contains(local); });
    if (tapped != items.end()) notify(selectionHandler_, static_cast<int>(tapped - items.begin()));
}

void ListView::drawOverContent(Canvas& canvas, const DrawState& state) const {
    const float range = getMaxOffset();
    if (!showsHint_ || range < 1) return;
    const float view = getViewLength();
    const float length = std::max(view * view / (view + range), kShortestHint);
    const float start = (view - length) * getScrollOffset() / range;
    const Rect hint = getDirection() == Direction::Vertical
                          ? Rect{{getContentSize().width - kHintBreadth, view - start - length}, {kHintBreadth, length}}
                          : Rect{{start, 0}, {length, kHintBreadth}};
    canvas.fillRect(hint, state.transform, kHintColor * state.color);
}

}  // namespace engine

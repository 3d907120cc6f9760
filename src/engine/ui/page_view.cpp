#include "engine/ui/page_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// The share of a page that a swipe must cover, momentum included, to turn it.
constexpr float kTurningShare = 0.2f;

}  // namespace

RefPtr<Node> PageView::cloneAlone() const {
    return new PageView(*this);
}

void PageView::addPage(const RefPtr<Node>& page) {
    if (page) addContent(*page);
}

void PageView::removeAllPages() {
    removeAllChildren();
    current_ = 0;
    jumpTo(0);
}

Node* PageView::getPage(int index) const {
    return index >= 0 && index < getPageCount() ? getChildren()[static_cast<std::size_t>(index)].get() : nullptr;
}

int PageView::getCurrentPageIndex() const {
    return std::clamp(getPageCount() - 1, 0, current_);
}

void PageView::scrollToPage(int index) {
    if (!getPage(index)) return;
    snapTo(offsetOfPage(index));
    if (std::exchange(current_, index) != index) notify(turnHandler_);
}

void PageView::onSizeChanged() {
    ScrollView::onSizeChanged();
    jumpTo(offsetOfPage(getCurrentPageIndex()));
}

float PageView::getContentLength() const {
    return offsetOfPage(getPageCount());
}

void PageView::arrange() {
    const Size size = getContentSize();
    for (int index = 0; index < getPageCount(); ++index) {
        Node& page = *getPage(index);
        if (page.getContentSize() != size) page.setContentSize(size);
        place(page, offsetOfPage(index) + lengthOf(size) / 2, breadthOf(size) / 2);
    }
}

void PageView::onRelease(float projected) {
    const int index = getCurrentPageIndex();
    const float swipe = projected - offsetOfPage(index);
    const int next = index + (swipe > 0 ? 1 : -1);
    const bool turns = std::abs(swipe) > getViewLength() * kTurningShare && getPage(next);
    scrollToPage(turns ? next : index);
}

}  // namespace engine

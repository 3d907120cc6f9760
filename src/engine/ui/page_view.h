#pragma once

#include "engine/ui/scroll_view.h"

namespace engine {

/// Pages side by side, one in view, turned by a swipe. Its children are its pages, and take its size.
class PageView : public ScrollView {
public:
    PageView() : ScrollView(Direction::Horizontal) {}

    void addPage(const RefPtr<Node>& page);
    void removeAllPages();
    int getPageCount() const { return static_cast<int>(getChildren().size()); }
    /// Null when there is no such page.
    Node* getPage(int index) const;
    /// The page in view, or the one that the view is moving to; 0 without pages.
    int getCurrentPageIndex() const;
    /// An index without a page is ignored.
    void scrollToPage(int index);

    /// Called when a swipe or scrollToPage() has changed the current page.
    void onPageTurned(std::function<void()> handler) { turnHandler_ = std::move(handler); }

protected:
    PageView(const PageView&) = default;
    RefPtr<Node> cloneAlone() const override;
    void onSizeChanged() override;
    void arrange() override;
    float getContentLength() const override;
    void onRelease(float projected) override;

private:
    float offsetOfPage(int index) const { return static_cast<float>(index) * getViewLength(); }

    std::function<void()> turnHandler_;
    int current_ = 0;
};

}  // namespace engine

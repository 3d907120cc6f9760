#pragma once

#include "engine/ui/scroll_view.h"

namespace engine {

/// Where items stand across a list: Start is the left of a vertical list and the top of a horizontal one.
enum class Gravity { Start, Center, End };

/// A scrolling list, vertical at first. Its children are its items; each takes the room of its unscaled size.
class ListView : public ScrollView {
public:
    ListView() : ScrollView(Direction::Vertical) {}

    /// Appends the item, taking it from its former parent.
    void addItem(const RefPtr<Node>& item);
    void removeAllItems();
    const std::vector<RefPtr<Node>>& getItems() const { return getChildren(); }
    /// The size of all that scrolls; never less than the list's own.
    Size getInnerSize() const;

    void setItemMargin(float margin) { itemMargin_ = margin; }
    void setGravity(Gravity gravity) { gravity_ = gravity; }
    /// Comes to rest with an item at the start of the view, or at the end of the list.
    void setSnapsToItems(bool snaps) { snaps_ = snaps; }
    /// A thin bar that shows while there is more than fits. On unless switched off.
    void setScrollHintEnabled(bool enabled) { showsHint_ = enabled; }

    /// Called with the item's index when a touch on it ends without a drag, whichever widget took the touch.
    void onItemSelected(std::function<void(int)> handler) { selectionHandler_ = std::move(handler); }

protected:
    ListView(const ListView&) = default;
    RefPtr<Node> cloneAlone() const override;
    void arrange() override;
    float getContentLength() const override;
    void onRelease(float projected) override;
    void onTap(Vec2 local) override;
    void drawOverContent(Canvas& canvas, const DrawState& state) const override;

private:
    std::function<void(int)> selectionHandler_;
    float itemMargin_ = 0;
    Gravity gravity_ = Gravity::Center;
    bool snaps_ = false;
    bool showsHint_ = true;
};

}  // namespace engine

#pragma once

#include "client/interface_popup_board.h"
#include "core/json.h"

namespace engine {
class PageView;
}

namespace tresk {

class NewsItem;

/// An advertisement for another of the maker's apps, drawn by chance from the news data. It cannot be dismissed until
/// its close button has appeared.
class NewsPopup : public InterfacePopupBoard {
public:
    /// True when the daily limits allow news and the draw gave a page. `reset` first forgets today's showings, and
    /// afterwards counts the day.
    static bool showNewsPopup(Node* parent, bool reset = false);

    bool init() override;
    void open() override;

    /// Adds the pages that the draw falls on; false when there are none.
    bool loadNews(const JsonValue& news);

private:
    /// With its dot.
    void addPage(const RefPtr<NewsItem>& page);
    void updateIndicator();
    void setDismissable(bool dismissable);

    PageView* pages_ = nullptr;
    Node* indicator_ = nullptr;
    RefPtr<Widget> pageTemplate_;
    RefPtr<Widget> dotTemplate_;
};

}  // namespace tresk

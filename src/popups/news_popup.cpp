/*
 * Decides whether a news advertisement is due, draws its pages by weighted chance and shows them
 * with a close button that comes late. showNewsPopup asks UserData for the limits, then drawNews
 * gets the data and attaches a popup only if loadNews put a page into it. init has to come before
 * loadNews, as pages and dots are clones made from templates that init takes out of the layout. A
 * page and its dot share an index, kept as their tag.
 */
#include "popups/news_popup.h"

#include <algorithm>

#include "client/board_manager.h"
#include "client/layout_helpers.h"
#include "client/user_data.h"
#include "core/globals.h"
#include "core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/page_view.h"
#include "popups/news_item.h"

namespace tresk {
namespace {

constexpr float kAppearDelay = 0.75f;
constexpr float kAppearSeconds = 0.25f;
constexpr float kCloseButtonDelay = 4;
constexpr float kCloseButtonFadeSeconds = 0.25f;
constexpr double kWholeDraw = 100;
constexpr float kDotGap = 2;
constexpr int kOtherDotOpacity = 100;

bool drawNews(Node* parent) {
    const JsonValue news = JsonHelper::getRemoteDocument("function_news_popup_data", "news.json");
    if (JsonHelper::getArray(news, "data").empty()) return false;
    const RefPtr<NewsPopup> popup = BoardManager::createNewsPopup();
    if (!popup->loadNews(news)) return false;
    popup->attach(parent);
    return true;
}

}  // namespace

bool NewsPopup::showNewsPopup(Node* parent, bool reset) {
    UserData& user = UserData::getInstance();
    if (!user.isEnableInterferingAds()) return false;
    user.updateNewsFunctionVersion();
    if (reset) user.resetNewsShowCounter();
    const bool shown = user.shouldShowDailyNews(s_versionCode) && drawNews(parent);
    // This runs whether or not a popup was shown, so a draw that gave no page is counted too.
    if (reset) user.updateNewsShowCounter(s_versionCode);
    return shown;
}

bool NewsPopup::init() {
    if (!loadContent("ui/Common/NewsPopup.csb")) return false;
    setDismissable(false);

    Node* content = find("panel_content");
    // This only shrinks: a popup at half the design width gives a scale of 0.5, a wider one stays
    // at 1. The root then takes the size after scaling, which the bounding box includes.
    content->setScale(std::min(getContentSize().width / kDesignResolution.width, 1.f));
    root_->setContentSize(content->getBoundingBox().size);

    onButtonClick(find<Button>("ButtonClose"), [this] { close(); });
    pages_ = find<PageView>("page_view_content");
    pages_->onPageTurned([this] { updateIndicator(); });
    indicator_ = find("panel_indicator");
    dotTemplate_ = find<Widget>("image_indicator");
    dotTemplate_->removeFromParent();
    pageTemplate_ = find<Widget>("panel_content_app_ads");
    pageTemplate_->removeFromParent();
    return true;
}

// Both animations start together: the popup waits 0.75 s and grows for 0.25 s, while the close
// button waits 4 s and fades in for 0.25 s. Only after 4.25 s do the button, the back key and a
// touch outside close the popup.
void NewsPopup::open() {
    setScale(0);
    run(sequence(delay(kAppearDelay), easeBackOut(scaleTo(kAppearSeconds, 1))));

    Node* closeButton = find("ButtonClose");
    closeButton->setVisible(false);
    closeButton->setOpacity(0);
    closeButton->setTouchEnabled(false);
    closeButton->run(sequence(delay(kCloseButtonDelay), show(), fadeIn(kCloseButtonFadeSeconds), call([=, this] {
                                  closeButton->setTouchEnabled(true);
                                  setDismissable(true);
                              })));
    setState(State::Open);
}

// One draw from 0 to 100 is held against bands that the entries take in turn, each as wide as its
// ratio times 100. Ratios of 0.25 and 0.5 give 0 to 25 and 25 to 75: a draw of 60 picks the second
// entry, one of 90 picks none. Both ends belong to a band, so a draw of exactly 25 picks both. An
// entry without a ratio takes a width of 100.
bool NewsPopup::loadNews(const JsonValue& news) {
    const double draw = GameUtils::randomDoubleInRange(0, kWholeDraw);
    double low = 0;
    for (const JsonValue& entry : JsonHelper::getArray(news, "data")) {
        // What is no entry at all takes no share of the draw from those that are.
        if (!entry.IsObject()) continue;
        const double high = low + JsonHelper::getDouble(entry, "appear_ratio", 1) * kWholeDraw;
        const bool drawn = low <= draw && draw <= high;
        if (const std::optional<NewsAd> ad = drawn ? NewsAd::fromJson(entry) : std::nullopt) {
            addPage(NewsAdsItem::createNode(*pageTemplate_, *ad, [this] { close(); }));
        }
        // The band moves on even if the drawn entry gave no ad, so its share is lost and not
        // passed to the next entry.
        low = high;
    }
    updateIndicator();
    return pages_->getPageCount() > 0;
}

void NewsPopup::addPage(const RefPtr<NewsItem>& page) {
    // Taken before the page is added, so the first index is 0.
    const int index = pages_->getPageCount();
    page->setTag(index);
    pages_->addPage(page);

    Widget* dot = indicator_->addChild(clone(*dotTemplate_));
    const float width = dot->getContentSize().width;
    dot->setTag(index);
    // With dots 10 wide, three of them stand at x = 0, 12 and 24, and the panel becomes 24 wide,
    // from the first dot's position to the last one's.
    dot->setPosition({static_cast<float>(index) * (width + kDotGap), width / 2});
    indicator_->setContentSize({dot->getPosition().x, indicator_->getContentSize().height});
}

void NewsPopup::updateIndicator() {
    indicator_->setVisible(pages_->getPageCount() > 1);
    for (const RefPtr<Node>& dot : indicator_->getChildren()) {
        dot->setOpacity(dot->getTag() == pages_->getCurrentPageIndex() ? 255 : kOtherDotOpacity);
    }
}

void NewsPopup::setDismissable(bool dismissable) {
    setCloseOnBack(dismissable);
    setCloseOnTouchOutside(dismissable);
}

}  // namespace tresk

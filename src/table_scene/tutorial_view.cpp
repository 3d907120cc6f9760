/*
 * Shows a set of pages in a popup, with two arrows and one tab per page. setContent() fills the
 * page view and clones the tabs. Arrows and tabs only ask the page view to scroll; its page-turned
 * callback then runs showCurrentPage(), which brings both back in line with the page. The back key
 * and the close button both go through close(), which animates the view out before removing it.
 */
#include "table_scene/tutorial_view.h"

#include "client/layout_helpers.h"
#include "client/screen_fit.h"
#include "client/sound_manager.h"
#include "engine/ui/page_view.h"
#include "table_scene/rule_layout.h"

namespace tresk {
namespace {

constexpr float kTabGap = 15;
constexpr float kOpeningScale = 0.75f;
// A factor on the present scale, because close() applies it with scaleBy().
constexpr float kClosingScale = 0.95f;
constexpr float kFadeInSeconds = 0.2f;
constexpr float kZoomSeconds = 0.1f;

}  // namespace

bool TutorialView::init() {
    setKeysEnabled(true);
    root_ = addLayoutRoot(*this, "ui/Common/TutorialLayout.csb");
    Node* content = root_->find("LayoutContent");
    insetForSafeArea(*content);
    fitToScreenRatio(*content, getContentSize());

    pageView_ = root_->find<PageView>("PageViewContent");
    pageView_->onPageTurned([this] { showCurrentPage(); });
    leftArrow_ = root_->find<Widget>("ButtonMoveLeft");
    rightArrow_ = root_->find<Widget>("ButtonMoveRight");
    onButtonClick(leftArrow_, [this] { onButtonMovePage(-1); });
    onButtonClick(rightArrow_, [this] { onButtonMovePage(1); });
    onButtonClick(root_->find<Widget>("ButtonClose"), [this] { close(); });

    tabStrip_ = root_->find("PanelButton");
    tabTemplate_ = tabStrip_->find<Widget>("Button");
    // Serves only as the pattern for addTab(). It is not in tabs_, so it survives when
    // setContent() removes the old tabs.
    tabTemplate_->setVisible(false);
    showCurrentPage();
    return true;
}

void TutorialView::onEnter() {
    Layer::onEnter();
    // Also drops a closing animation that is still pending, whose last step would remove the view.
    root_->stopAllActions();
    root_->setScale(kOpeningScale);
    root_->setOpacity(0);
    root_->run(spawn(fadeIn(kFadeInSeconds), scaleTo(kZoomSeconds, 1)));
}

void TutorialView::onKeyReleased(KeyEvent& event) {
    if (event.key != Key::Back) return;
    event.stopPropagation();
    playSound(SoundEvent::ButtonClick);
    close();
}

void TutorialView::close() {
    root_->stopAllActions();
    root_->run(sequence(spawn(scaleBy(kZoomSeconds, kClosingScale), fadeOut(kZoomSeconds)),
                        call([this] { removeFromParent(); })));
}

void TutorialView::setContent(const std::vector<RefPtr<Node>>& pages) {
    pageView_->removeAllPages();
    for (Widget* tab : std::exchange(tabs_, {})) tab->removeFromParent();
    for (const RefPtr<Node>& page : pages) {
        // Must come before addPage(): the page count is then the index the new page will get, 0
        // for the first and 1 for the second.
        addTab(pageView_->getPageCount());
        pageView_->addPage(page);
    }
    showCurrentPage();
}

void TutorialView::addTab(int page) {
    const float width = tabTemplate_->getContentSize().width;
    const float left = static_cast<float>(page) * (width + kTabGap);
    // Widens the strip to the right edge of the newest tab. With tabs 20 wide, page 2 starts at 70
    // and the strip becomes 90 wide.
    tabStrip_->setContentSize({left + width, tabStrip_->getContentSize().height});

    Widget* tab = tabs_.emplace_back(tabStrip_->addChild(clone(*tabTemplate_)));
    tab->setTag(page);
    tab->setPositionX(left + width / 2);
    tab->setVisible(true);
    onButtonClick(tab, [this, page] { pageView_->scrollToPage(page); });
}

// Does no range check of its own; showCurrentPage() hides the arrow that would lead past either
// end.
void TutorialView::onButtonMovePage(int step) {
    pageView_->scrollToPage(pageView_->getCurrentPageIndex() + step);
}

void TutorialView::showCurrentPage() {
    const int current = pageView_->getCurrentPageIndex();
    leftArrow_->setVisible(current > 0);
    rightArrow_->setVisible(current + 1 < pageView_->getPageCount());
    for (Widget* tab : tabs_) {
        tab->setEnabled(tab->getTag() != current);
        tab->find("DotCurrent")->setVisible(tab->getTag() == current);
    }
}

RefPtr<TutorialView> createRulesView() {
    RefPtr<TutorialView> view = create<TutorialView>();
    view->setContent({create<RuleLayout>(), create<RuleLayoutSpecial>()});
    return view;
}

}  // namespace tresk

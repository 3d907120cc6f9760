#pragma once

#include <vector>

#include "bridge/prelude.h"
#include "engine/scene/layer.h"

namespace engine {
class PageView;
class Widget;
}  // namespace engine

namespace tresk {

/// A full-screen viewer of pages, turned by a swipe, by arrows or by the dots below them.
class TutorialView : public Layer {
public:
    bool init() override;
    void onEnter() override;
    void onKeyReleased(KeyEvent& event) override;

    void setContent(const std::vector<RefPtr<Node>>& pages);
    /// Fades out, then removes the viewer.
    void close();

private:
    void addTab(int page);
    void onButtonMovePage(int step);
    void showCurrentPage();

    Node* root_ = nullptr;
    PageView* pageView_ = nullptr;
    Widget* leftArrow_ = nullptr;
    Widget* rightArrow_ = nullptr;
    Node* tabStrip_ = nullptr;
    Widget* tabTemplate_ = nullptr;
    std::vector<Widget*> tabs_;
};

/// A viewer holding the rules: what each row pays, then the special hands.
RefPtr<TutorialView> createRulesView();

}  // namespace tresk

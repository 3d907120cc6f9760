/*
 * Drives ListView and PageView with simulated touches and checks scroll offsets, selections,
 * clicks and page turns. The list tests share one fixture, whose callbacks append row indices to
 * selected and clicked, so both the order and the number of events are checked. A slide halts
 * before the finger lifts and so gives offsets that can be worked out, while a fling lets the list
 * coast.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/page_view.h"
#include "tests/engine/ui/ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Vec2 kMiddle{400, 300};

/// A list of 400 x 300 with ten rows of 300 x 90, 10 apart; a button fills the left half of each.
class ListViewTest : public UiTest {
protected:
    ListViewTest() {
        list->setItemMargin(10);
        list->onItemSelected([this](int index) { selected.push_back(index); });
        for (int index = 0; index < 10; ++index) {
            const auto row = create<DrawProbe>();
            row->setContentSize({300, 90});
            auto* button = row->addChild(create<Button>());
            button->setContentSize({150, 90});
            button->setPosition({75, 45});
            button->onClick([this, index] { clicked.push_back(index); });
            list->addItem(row);
            rows.push_back(row.get());
        }
    }

    // Ten rows of 90 and nine gaps of 10 make 990; the view shows 300 of it, so the last offset is
    // 690.
    static constexpr float kEnd = 690;
    // The list's top is at y 450, so this point is 150 down, within row 1 (100 to 190) until the
    // list scrolls.
    static constexpr Vec2 kOnButton{300, 300};
    ListView* list = add<ListView>({400, 300}, kMiddle);
    std::vector<DrawProbe*> rows;
    std::vector<int> selected;
    std::vector<int> clicked;
};

TEST_F(ListViewTest, PlacesItemsFromTheTopOrTheLeftAndClosesGaps) {
    EXPECT_EQ(rows[1]->getBoundingBox(), (Rect{{50, 110}, {300, 90}}));
    EXPECT_EQ(list->getInnerSize(), (Size{400, 990}));

    rows[0]->removeFromParent();
    list->setGravity(Gravity::End);
    list->setDirection(Direction::Horizontal);
    EXPECT_EQ(rows[2]->getBoundingBox(), (Rect{{310, 0}, {300, 90}}));
}

TEST_F(ListViewTest, TapSelectsWhoeverTookItAndADragOnlyScrolls) {
    tap(kOnButton);
    tap({500, 400});
    // This is 95 below the top, in the gap between row 0 (ends at 90) and row 1 (starts at 100),
    // so it selects nothing.
    tap({500, 355});
    // The first 12 units of the drag do not scroll, so 112 moves the list by 100 and brings row 2
    // under kOnButton.
    slide(kOnButton, {0, 112});
    EXPECT_NEAR(list->getScrollOffset(), 100, 0.5f);
    tap(kOnButton);
    // Row 4 reaches down to this point, but the list ends at y 150, so the tap must miss.
    tap({300, 100});
    EXPECT_THAT(selected, ElementsAre(1, 0, 2));
    EXPECT_THAT(clicked, ElementsAre(1, 2));
}

TEST_F(ListViewTest, AButtonThatLetsTouchesThroughChangesNothing) {
    rows[1]->getChildren().front()->setSwallowTouches(false);
    tap(kOnButton);
    slide(kOnButton, {0, 112});
    EXPECT_NEAR(list->getScrollOffset(), 100, 0.5f);
    EXPECT_THAT(selected, ElementsAre(1));
    EXPECT_THAT(clicked, ElementsAre(1));
}

TEST_F(ListViewTest, ARowThatGoesUnderTheFingerSelectsNothingAndLeavesTheListFreeToMove) {
    fling(kOnButton, {0, 400});
    touchDown(kOnButton);
    // At offset 690 the finger is 840 down the content, on row 8 (800 to 890). Without that row
    // the end moves back to 590.
    rows[8]->removeFromParent();
    touchUp(kOnButton);
    wait(1);
    EXPECT_EQ(list->getScrollOffset(), kEnd - 100);
    EXPECT_THAT(selected, ElementsAre());
}

TEST_F(ListViewTest, AListThatLosesTheDragToOneAroundItIsFreeToMove) {
    fling(kOnButton, {0, 400});
    auto* pages = add<PageView>({400, 300}, kMiddle);
    pages->addPage(list);
    // The sideways drag starts on the list and is taken over by the pages, so the list must let go
    // of it to settle at its new end.
    slide(kOnButton, {-60, 0});
    rows[8]->removeFromParent();
    wait(1);
    EXPECT_EQ(list->getScrollOffset(), kEnd - 100);
}

TEST_F(ListViewTest, CoastsAfterAFlingAndComesToRestWithinItsEnds) {
    // The finger alone accounts for less than 100; the rest of the way past 200 is coasting.
    fling(kOnButton, {0, 100});
    EXPECT_GT(list->getScrollOffset(), 200);
    fling(kOnButton, {0, 300});
    EXPECT_EQ(list->getScrollOffset(), kEnd);

    for (const bool bounces : {true, false}) {
        list->setBounceEnabled(bounces);
        dragBy(kMiddle, {0, 100});
        EXPECT_EQ(list->getScrollOffset() > kEnd, bounces);
        touchUp(kMiddle);
        wait(1);
        EXPECT_EQ(list->getScrollOffset(), kEnd);
    }

    rows[9]->removeFromParent();
    wait(1);
    EXPECT_EQ(list->getScrollOffset(), kEnd - 100);
}

TEST_F(ListViewTest, SnapsToTheNearestItem) {
    list->setSnapsToItems(true);
    // The finger leaves the list at 168, between the item starts at 100 and 200, and 200 is
    // nearer.
    slide(kMiddle, {0, 180});
    EXPECT_EQ(list->getScrollOffset(), 200);
}

TEST_F(ListViewTest, DrawsOnlyItemsNearTheView) {
    slide(kMiddle, {0, 312});
    director().draw();
    // At offset 300 the view shows rows 3 to 5. The product is above zero only if both rows were
    // drawn.
    EXPECT_EQ(rows[0]->draws + rows[9]->draws, 0);
    EXPECT_GT(rows[3]->draws * rows[5]->draws, 0);
}

using PageViewTest = UiTest;

TEST_F(PageViewTest, TurnsOnePageASwipeAndTellsOnce) {
    auto* view = add<PageView>({600, 300}, kMiddle);
    view->scrollToPage(1);
    EXPECT_EQ(view->getCurrentPageIndex(), 0);
    for (int page = 0; page < 3; ++page) view->addPage(create<Button>());
    std::vector<int> turns;
    view->onPageTurned([&] {
        turns.push_back(view->getCurrentPageIndex());
        // Scrolling to the page that is already current must not report another turn, or the
        // handler would call itself again.
        view->scrollToPage(view->getCurrentPageIndex());
    });

    slide(kMiddle, {300, 0});
    // A tenth of the 600 wide page is too little to turn it; the 200 of the last slide, a third,
    // is enough.
    slide(kMiddle, {-60, 0});
    fling(kMiddle, {-390, 0});
    EXPECT_EQ(view->getPage(1)->getWorldBounds(), view->getWorldBounds());
    view->scrollToPage(2);
    frames(2);
    // The tap lands while the view is still on its way to page 2 and must not leave it stuck
    // between pages.
    tap(kMiddle);
    wait(1);
    EXPECT_EQ(view->getPage(2)->getWorldBounds(), view->getWorldBounds());
    fling(kMiddle, {-300, 0});
    slide(kMiddle, {200, 0});
    EXPECT_THAT(turns, ElementsAre(1, 2, 1));
}

}  // namespace
}  // namespace engine

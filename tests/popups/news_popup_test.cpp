/*
 * Checks which news entries the popup draws and how its page dots follow a swipe. ad() builds one
 * entry with a given name and share; the first test repeats the draw on fresh popups and counts
 * the names, the second puts a popup with two pages on the scene and drags it.
 */
#include "popups/news_popup.h"

#include "client/board_manager.h"
#include "core/json_builder.h"
#include "engine/ui/text.h"
#include "tests/support/screen_test.h"

namespace tresk {
namespace {

class NewsDraw : public ScreenTest {
protected:
    static JsonObject ad(std::string_view name, double share) {
        return JsonObject()
            .add("type", 0)
            .add("appear_ratio", share)
            .add("game_name", name)
            .add("bundle_id", "com.example")
            .add("ads_image_path", "replaced.png")
            .add("ads_image_local_path", "samples/news_dice.jpg")
            .add("icon_image_path", "samples/icon_dice.png");
    }
};

TEST_F(NewsDraw, EachEntryGetsItsShareAndTheRestShowsNothing) {
    // In 300 draws a share of 0.1 comes to about 30 and 0.5 to about 150. The tolerances are
    // roughly four standard deviations (5.2 and 8.7), so chance rarely fails the test.
    const JsonArray entries = JsonArray().add(ad("a", 0.1)).add(ad("other kind", 0.2).add("type", 1)).add(ad("b", 0.5));
    std::map<std::string, int> drawn;
    for (int draw = 0; draw < 300; ++draw) {
        const RefPtr<NewsPopup> popup = BoardManager::createNewsPopup();
        ++drawn[popup->loadNews(JsonObject().add("data", entries)) ? popup->find<Text>("text_name")->getText() : ""];
    }
    EXPECT_NEAR(drawn["a"], 30, 20);
    EXPECT_NEAR(drawn["b"], 150, 35);
    // A draw of the type 1 entry would be counted under its own name and leave this sum short of
    // 300.
    EXPECT_EQ(drawn["a"] + drawn["b"] + drawn[""], 300);
}

TEST_F(NewsDraw, TheDotsFollowASwipeBetweenTwoPages) {
    const RefPtr<NewsPopup> popup = BoardManager::createNewsPopup();
    // The negative share winds the range back, so that every draw falls on both.
    ASSERT_TRUE(popup->loadNews(JsonObject().add("data", JsonArray().add(ad("a", 1)).add(ad("", -1)).add(ad("b", 1)))));
    popup->attach(&scene());
    wait(1.1f);
    const Node* dots = popup->find("panel_indicator");
    // Reads the dots anew on each call; 255 marks the page in view and 100 the other one.
    const auto opacities = [&] {
        return std::pair(dots->getChildByTag(0)->getOpacity(), dots->getChildByTag(1)->getOpacity());
    };
    EXPECT_TRUE(dots->isShown());
    EXPECT_EQ(opacities(), std::pair(255, 100));

    touchDown({600, 320});
    touchMove({500, 320});
    touchMove({200, 320});
    touchUp({200, 320});
    // Nothing waits after the touch ends, so the dots must have changed by the time touchUp()
    // returns.
    EXPECT_EQ(opacities(), std::pair(100, 255));
}

}  // namespace
}  // namespace tresk

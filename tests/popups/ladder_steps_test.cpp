/*
 * Opens the video rewards popup on the test scene and reads back what its steps show. show() feeds
 * the popup JSON, steps() takes the items out of its list, and offerOf() turns the two buttons of
 * one item into a short string for the tests to compare. The popup is kept in ladder_, so show()
 * has to run before either reader.
 */
#include "client/board_manager.h"
#include "core/json_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "popups/reward_item.h"
#include "popups/video_rewards_popup.h"
#include "tests/support/screen_test.h"

namespace tresk {
namespace {

class LadderSteps : public ScreenTest {
protected:
    LadderSteps() { TextManager::getInstance().setLanguageType(Language::English); }

    /// Opens the ladder at `current`, whose step can be claimed `wait` seconds from now.
    void show(int current, double wait, bool skippable, const std::vector<double>& amounts = {10, 20, 30, 40, 500}) {
        ladder_ = BoardManager::createVideoRewardsPopup();
        ladder_->attach(&scene());
        // Times are absolute seconds built from the fixture's now. In this method wait is the
        // parameter, which hides the wait() that the tests call to let time pass.
        ladder_->setData(JsonObject()
                             .add("enable", true)
                             .add("current_step", current)
                             .add("count_down", now + wait)
                             .add("skippable", skippable)
                             .add("video_reward_reset_at", now + 3600)
                             .add("data", amounts),
                         true);
    }

    // The pointers are borrowed from the list items and hold no reference of their own, so they
    // must not outlive the popup's list.
    std::vector<Node*> steps() const {
        std::vector<Node*> items;
        for (const RefPtr<Node>& item : ladder_->find<ListView>("ListViewContent")->getItems()) {
            items.push_back(item.get());
        }
        return items;
    }

    static std::string textOf(Node& step, std::string_view label) { return step.find<Text>(label)->getText(); }

    /// What the step offers below its tile: "" for nothing, else the visible button and what it reads.
    std::string offerOf(int index) const {
        Node& step = *steps().at(index);
        Node* video = step.find("ButtonVideo");
        Node* claim = step.find("ButtonGet");
        // No expected value reads "both", so two visible buttons fail whichever case is running.
        if (video->isVisible() && claim->isVisible()) return "both";
        if (video->isVisible()) return "video " + textOf(*video, "LabelTextCountDown");
        if (claim->isVisible()) return "claim " + textOf(*claim, "LabelText");
        return "";
    }

    RefPtr<VideoRewardsPopup> ladder_;
};

TEST_F(LadderSteps, TheCurrentStepCountsDownToItsClaimAndOffersAVideoOnlyWhereAllowed) {
    // atOnce is read straight after show() and aSecondLater after one more second: a wait of 100
    // reads 00:01:40, then 00:01:39.
    struct Case {
        double wait;
        bool skippable;
        std::string atOnce;
        std::string aSecondLater;
    };
    const Case cases[] = {
        {0, false, "claim Claim", "claim Claim"},
        {0, true, "claim Claim", "claim Claim"},
        {100, false, "claim 00:01:40", "claim 00:01:39"},
        // The offer of a video waits for the first tick.
        {100, true, "", "video 00:01:39"},
    };
    for (const Case& step : cases) {
        SCOPED_TRACE(testing::Message() << step.wait << (step.skippable ? " skippable" : ""));
        show(1, step.wait, step.skippable);
        EXPECT_EQ(offerOf(1), step.atOnce);
        wait(1);
        EXPECT_EQ(offerOf(1), step.aSecondLater);
        for (const int other : {0, 2, 4}) EXPECT_EQ(offerOf(other), "") << other;
        // Together with the second above this makes 101 seconds for a wait of 100, so the
        // countdown is over and the video has given way to the claim.
        wait(static_cast<float>(step.wait));
        EXPECT_EQ(offerOf(1), "claim Claim");
        ladder_->close(true);
    }
}

TEST_F(LadderSteps, PastTheLastStepEveryStepIsClaimedAndALoneStepIsTheBox) {
    // Steps count from zero, so 5 lies just past the five amounts and no step is current.
    show(5, 0, true);
    const std::vector<Node*> claimed = steps();
    ASSERT_EQ(claimed.size(), 5u);
    for (int index = 0; index < 5; ++index) {
        EXPECT_TRUE(claimed[index]->find("ImageCheck")->isVisible()) << index;
        EXPECT_EQ(offerOf(index), "") << index;
    }
    EXPECT_EQ(textOf(*claimed[3], "LabelText2"), text(TextId::LadderClaimed));
    EXPECT_EQ(textOf(*claimed[4], "LabelText2"), "500") << "the box names its prize without a plus";
    ladder_->close(true);

    show(0, 0, false, {2e9});
    ASSERT_EQ(steps().size(), 1u);
    EXPECT_EQ(textOf(*steps()[0], "LabelText1"), text(TextId::LadderLuckyBox));
    EXPECT_EQ(textOf(*steps()[0], "LabelText2"), "2.000.000.000");
    EXPECT_EQ(offerOf(0), "claim Claim");
}

}  // namespace
}  // namespace tresk

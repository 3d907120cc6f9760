/*
 * Runs shared widgets in a live scene: a rolling gold counter, the hourly bonus and ladder
 * buttons, avatars and content fitted to the screen ratio. Tests build the nodes under the names
 * the widgets are expected to use, trigger a change, let wait() play the animations and then read
 * text, visibility, scale or position. The waits stop clear of the moments when something changes,
 * so their lengths belong to the checks.
 */
#include "client/avatar.h"
#include "client/my_actions_manager.h"
#include "client/screen_fit.h"
#include "client/widgets/hourly_bonus_button.h"
#include "client/widgets/ladder_button.h"
#include "core/json_builder.h"
#include "tests/support/screen_test.h"

namespace tresk {
namespace {

class SharedWidgets : public ScreenTest {
protected:
    // Adds one child per name and returns the last, so a caller lists the node it wants to keep at
    // the end. An empty list gives null.
    template <class T>
    static T* add(Node& parent, std::initializer_list<const char*> names) {
        T* last = nullptr;
        for (const char* name : names) {
            last = parent.addChild(create<T>());
            last->setName(name);
        }
        return last;
    }
    const std::string& textOf(const char* name) { return scene().find<Text>(name)->getText(); }
};

TEST_F(SharedWidgets, AGoldCounterRollsEvenlyAndANewOneTakesOver) {
    Text* label = add<Text>(scene(), {"Gold"});
    // Four steps in one second add 250 each, one every 0.25 s. At 0.1 s the start amount still
    // stands, without a thousands dot; at 0.6 s two steps are done: 1000 + 2 * 250 = 1500.
    MyActionsManager::createActionMoneyChange(label, 1, 4, 1000, 2000, "$", "!");
    wait(0.1f);
    EXPECT_EQ(label->getText(), "$1000!");
    wait(0.5f);
    EXPECT_EQ(label->getText(), "$1.500!");

    // The first roll still has 0.4 s to go. Had it kept running, it would end on 2.000 within the
    // wait below. The steps here are fractions, -1999 / 100 = -19.99, yet the last text is the
    // exact target.
    MyActionsManager::createActionMoneyChange(label, 0.1f, 100, 9000, 7001);
    wait(1);
    EXPECT_EQ(label->getText(), "7.001");
}

TEST_F(SharedWidgets, TheHourlyButtonCountsDownOffersSlidesAwayAndReturns) {
    Button* button = add<Button>(scene(), {"ButtonHourlyBonus"});
    add<Text>(*button,
              {"BMLabelTitle", "BMLabelCountDown", "BMLabelMoney", "BMLabelGetNow", "ImgGet", "PanelParticle"});
    button->setPosition({300, 40});
    HourlyBonusButton hourly(scene(), false);
    // The count down is sent as the moment when it ends, in whole seconds, and not as a duration.
    const auto reply = [&](int result, double seconds) {
        return hourly.onHourlyBonusData(JsonObject()
                                            .add("result", result)
                                            .add("free_money", 5000)
                                            .add("count_down_time", std::floor(now) + seconds));
    };

    // Moves the clock within its second, so that the rounding of the time left is tested too.
    now += 0.5;
    EXPECT_FALSE(reply(0, 3));
    wait(1.5f);
    EXPECT_EQ(textOf("BMLabelCountDown"), "00:00:02");
    EXPECT_EQ(textOf("BMLabelMoney"), "+5.000");
    EXPECT_FALSE(button->isEnabled());
    // By now 4.5 s have passed since a reply that asked for 3, so the bonus is on offer.
    wait(3);
    EXPECT_TRUE(button->isEnabled() && button->find("BMLabelGetNow")->isVisible());

    // The second reply comes 0.1 s after the first, and their effects must not add up: the scale
    // has to end at exactly 1.
    reply(0, 0);
    wait(0.1f);
    reply(0, 0);
    wait(1);
    EXPECT_FLOAT_EQ(button->getScale(), 1);

    // Result 1 makes the call return true and the button fade out. It comes back only after
    // onRewardTaken(), at its old place but disabled, as the next hour is running.
    EXPECT_TRUE(reply(1, 3600));
    wait(1);
    EXPECT_EQ(button->getOpacity(), 0);
    hourly.onRewardTaken();
    wait(2.8f);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->getOpacity(), kOpaque);
    EXPECT_NEAR(button->getPosition().x, 300, 0.01);
}

TEST_F(SharedWidgets, TheLadderButtonReplacesTheVideoButtonAndPulsesWhenAStepIsDue) {
    Button* video = add<Button>(scene(), {"ButtonFreeGold"});
    Button* button = add<Button>(scene(), {"ButtonVideoBonusReward"});
    // The returned node is the last one, ImageGlow1.
    Node* glow = add<Text>(*button, {"TextBMMesage", "ImageBox", "ImageGlow0", "ImageGlow1"});
    LadderButton ladder(scene(), "ButtonFreeGold");

    // Times that are negative or absurdly far must not upset the schedule set by the next call.
    for (const double never : {-1.0, 1e300}) ladder.onVideoRewardEnable(true, never);
    ladder.onVideoRewardEnable(true, now + 2);
    // The step is due at 2 s: at 1.9 s the glow is still hidden, and at 2.2 s it shows and the box
    // has begun to grow.
    wait(1.9f);
    EXPECT_TRUE(button->isVisible() && !video->isVisible() && !glow->isVisible());
    wait(0.3f);
    EXPECT_TRUE(glow->isVisible());
    EXPECT_GT(button->find("ImageBox")->getScaleX(), 1);

    ladder.onVideoRewardEnable(false, 0);
    EXPECT_TRUE(!button->isVisible() && video->isVisible());
}

TEST_F(SharedWidgets, AnAvatarShowsAPictureAtItsSizeAndKeepsItForAnUnknownName) {
    Avatar* avatar = scene().addChild(create<Avatar>());
    // The same sprite is watched throughout, so changing the mask has to move it and not make a
    // new one.
    const Sprite& picture = avatar->getPicture();
    const auto expectShown = [&](Size size) {
        EXPECT_FLOAT_EQ(picture.getBoundingBox().size.width, size.width);
        EXPECT_FLOAT_EQ(picture.getBoundingBox().size.height, size.height);
    };
    avatar->setFrameUrl("BotAvatar/54.png", {100, 80});
    const SpriteFrame* shown = picture.getFrame();
    ASSERT_NE(shown, nullptr);
    expectShown({100, 80});
    EXPECT_NE(picture.getParent(), avatar) << "cut by the mask";

    // For a name without a picture the whole call is void: the old frame stays, and so does its
    // size, despite the {10, 10}.
    for (const char* name : {"", "BotAvatar/none.png", "ui/ImagesCommon/none.png"}) {
        avatar->setFrameUrl(name, {10, 10});
        EXPECT_EQ(picture.getFrame(), shown) << name;
    }
    expectShown({100, 80});

    // Unmasked, the picture hangs directly under the avatar; masked, it sits under another node.
    // The size must survive the move.
    avatar->setMask(false);
    EXPECT_EQ(picture.getParent(), avatar);
    avatar->setFrame("BotAvatar/55.png", {50, 50});
    EXPECT_NE(picture.getFrame(), shown);
    expectShown({50, 50});
    avatar->setMask(true);
    EXPECT_NE(picture.getParent(), avatar);
    expectShown({50, 50});
}

TEST_F(SharedWidgets, FittedContentStillFillsASquarerScreen) {
    Widget* content = add<Widget>(scene(), {"Content"});
    // Zero pins on all sides tie the content to the edges of its parent.
    content->setPins({.x = {0, 0}, .y = {0, 0}});
    s_resolution_ratio = 4.f / 3;
    fitToScreenRatio(*content, scene().getContentSize());
    // Shrunk to 0.86, the content must be laid out about 1 / 0.86 = 1.16 times as large for its
    // bounds still to reach the edges.
    EXPECT_FLOAT_EQ(content->getScale(), 0.86f);
    EXPECT_NEAR(content->getWorldBounds().left(), 0, 0.01);
    EXPECT_NEAR(content->getWorldBounds().top(), 640, 0.01);
}

}  // namespace
}  // namespace tresk

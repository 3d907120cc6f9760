#include "hosts/desktop/desktop_java.h"

#include <gmock/gmock.h>

#include "bridge/call_to_other_language.h"
#include "client/ads_manager.h"
#include "core/event_bus.h"
#include "engine/render/sprite_frame.h"
#include "engine/ui/text.h"
#include "hosts/desktop/remote_values.h"
#include "tests/support/engine_test.h"
#include "tools/drive/driver.h"

namespace tresk {
namespace {

namespace Java = CallToOtherLanguage;
using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The game without its screens, over the desktop's Java side.
class Desktop : public testing::Test {
protected:
    explicit Desktop(bool demoServices = false)
        : game({.desktop = {.dataDir = dataDir_.path(), .demoServices = demoServices}, .serverOnly = true}) {}

    // Finds the texts by node name, in the order of the visible nodes. The cast is to a reference,
    // so a ToastText node that is not a Text throws instead of being passed over.
    std::vector<std::string> toasts() const {
        std::vector<std::string> texts;
        for (Node* node : game.getVisibleNodes()) {
            if (node->getName() == "ToastText") texts.push_back(dynamic_cast<Text&>(*node).getText());
        }
        return texts;
    }

    void tap(std::string_view name) {
        // Gives a dialog that has just been opened time to appear before its button is looked up.
        game.wait(0.3);
        const Node* node = game.findTouchable(name);
        // A failed assertion leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(node) << name;
        game.tap(node->getWorldBounds().center());
    }

private:
    // Declared before game, because the game is constructed with this path, and destroyed after
    // it, so the folder outlives the running game.
    TempDir dataDir_;

protected:
    Driver game;
};

class DemoDesktop : public Desktop {
protected:
    DemoDesktop() : Desktop(true) {
        // Events are noted in the order they arrive, so a test can check both their sequence and
        // that none came twice.
        for (const EventID id : {EventID::InterstitialEnded, EventID::SignedIn, EventID::SignedOut}) {
            NotificationManager::getInstance().registerNotification(this, id, [this, id] { events.push_back(id); });
        }
    }

    std::vector<EventID> events;
};

TEST(RemoteValues, AnswersInTheTypeThatIsAskedFor) {
    const RemoteValues values(R"({"on": true, "off": "false", "three": 3, "text": "12", "whole": 4.0, "half": 0.5,
                                  "huge": 1e30, "table": {"a": [1]}, "none": null})");
    // The type of the fallback selects the type of the answer. A value that cannot be given in
    // that type yields the fallback: 0.5 is not whole, 1e30 is too large for an int and a table is
    // not a number, so all three give 7. Null counts as absent, while a table asked for as text
    // comes back as compact JSON.
    const std::vector<std::tuple<const char*, JavaValue, JavaValue>> cases{
        {"on", false, true}, {"off", true, false}, {"three", true, true}, {"three", 0, 3},
        {"three", 0.0, 3.0}, {"three", ""s, "3"s}, {"text", 0, 12},       {"text", ""s, "12"s},
        {"whole", 0, 4},     {"half", 7, 7},       {"huge", 7, 7},        {"table", ""s, R"({"a":[1]})"s},
        {"table", 7, 7},     {"none", "x"s, "x"s}, {"absent", 1.5, 1.5}};
    for (const auto& [key, fallback, expected] : cases) EXPECT_EQ(values.get(key, fallback), expected) << key;
}

TEST(DesktopJava, TheDeviceLanguageComesFromTheLocale) {
    // The encoding after the dot and the modifier after the @ are cut off, and the underscore
    // becomes a hyphen. A locale without a country gives the same answer to both questions, and C
    // counts as English.
    const std::vector<std::array<std::string, 3>> cases{
        {"vi_VN.UTF-8", "vi", "vi-VN"}, {"de_DE@euro", "de", "de-DE"}, {"fr", "fr", "fr"}, {"C.UTF-8", "en", "en"}};
    for (const auto& [locale, language, withCountry] : cases) {
        DesktopJava java({.locale = locale});
        EXPECT_EQ(java.callStatic({"DeviceInfo", "getDeviceLanguage", {}, ""s}), JavaValue(language));
        EXPECT_EQ(java.callStatic({"DeviceInfo", "getDeviceLanguageCountry", {}, ""s}), JavaValue(withCountry));
    }
}

TEST_F(Desktop, IsReadyAndOffersNothingThatItDoesNotHave) {
    EXPECT_TRUE(Java::checkStartup());
    EXPECT_TRUE(Java::willPlayBackgroundMusic());
    EXPECT_NE(Java::getVersionName(), "0.0.0");
    EXPECT_GT(Java::getVersionCode(), 0);
    EXPECT_EQ(Java::getMyPackageName(), "com.torvani.tresk");
    EXPECT_FALSE(Java::isPackageInstalled("com.example.other"));
    EXPECT_FALSE(Java::canShowInterstitialAds());
    EXPECT_FALSE(Java::isRewardedAdsAvailable());
    EXPECT_FALSE(Java::showRewardedAds(VideoAdsRequestSourceEnum::FreeGold));
    EXPECT_FALSE(Java::havePlayGameService());
    // The refused calls must not have opened anything over the game either.
    EXPECT_THAT(director().getOverlay().getChildren(), IsEmpty());
}

TEST_F(Desktop, AlertsAreToastsThatBlockNothingAndGoAway) {
    Widget* beneath = director().getRunningScene()->addChild(create<Widget>());
    bool clicked = false;
    beneath->onClick([&] { clicked = true; });
    // At most three toasts stand at once, so "four" pushes out "one". The second "three" does not
    // add a copy but moves to the end, which leaves two, four, three.
    for (const char* notice : {"one", "two", "three", "four", "three"}) Java::showAlert(notice);
    game.wait(0.5);
    EXPECT_THAT(toasts(), ElementsAre("two", "four", "three"));

    // Puts the widget right under a toast, so the click can arrive only if the toast lets touches
    // through.
    beneath->setPosition(game.findVisible("Toast")->getWorldBounds().center());
    game.tap(beneath->getPosition());
    EXPECT_TRUE(clicked);
    game.wait(4);
    EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(Desktop, SharingSaysWhetherTheTextReachedTheClipboard) {
    std::vector<std::string> copied;
    // Stands in for the clipboard and succeeds only for "works", so both outcomes can be seen.
    DesktopJava java({.copyToClipboard = [&](const std::string& text) {
        copied.push_back(text);
        return text == "works";
    }});
    java.callStatic({"AppActivity", "shareDataToMessenger", {"Tresk"s, "works"s}});
    java.callStatic({"AppActivity", "shareDataToMessenger", {"Tresk"s, "fails"s}});
    // The number is not text, so it reaches neither the clipboard nor a toast.
    java.callStatic({"AppActivity", "shareDataToMessenger", {"Tresk"s, 5}});
    EXPECT_THAT(copied, ElementsAre("works", "fails"));
    EXPECT_THAT(toasts(), ElementsAre(HasSubstr("Đã chép"), HasSubstr("Không chép được")));
}

TEST_F(Desktop, OnlyWebLinksOpen) {
    for (const char* link : {"market://details?id=a", "file:///etc/passwd", "privacy.html", "https://example.com/a"}) {
        Java::openAnotherAppInStoreByLink(link);
    }
    Java::openAppInStore();
    EXPECT_THAT(game.takeOpenedUrls(), ElementsAre("https://example.com/a"));
    // Four of the five requests are refused, yet two toasts remain, in keeping with repeated texts
    // being shown once.
    EXPECT_EQ(toasts().size(), 2);
}

TEST_F(DemoDesktop, AVideoPaysOnlyWhenWatchedToTheEnd) {
    const auto rewardRequest = HasSubstr(R"("message_id":19)");
    ASSERT_TRUE(Java::isRewardedAdsAvailable());
    Java::showRewardedAds(VideoAdsRequestSourceEnum::FreeGold);
    tap("DemoVideo/DemoClose");
    Java::showRewardedAds(VideoAdsRequestSourceEnum::FreeGold);
    game.press(Key::Back);
    // The video is over within this time, as the third showing proves, so a reward paid late in
    // spite of Back would be caught here.
    game.wait(5);
    EXPECT_THAT(game.takeMessages(), Contains(rewardRequest).Times(0));

    Java::showRewardedAds(VideoAdsRequestSourceEnum::FreeGold);
    game.wait(5);
    EXPECT_THAT(game.takeMessages(), Contains(rewardRequest).Times(1));
    EXPECT_FALSE(game.findVisible("DemoVideo"));
}

TEST_F(DemoDesktop, AnInterstitialEndsBeforeTheGameGivesUpOnIt) {
    spriteFrames().addSheet("ui/SpriteSheetCommon.plist");
    AdsManager::getInstance().showInterferingAds(true, true, "endgame");
    // The ad is still up after 2 seconds and has ended by 3.9; the end must be announced once, not
    // before the ad is gone.
    game.wait(2);
    EXPECT_TRUE(game.findVisible("DemoInterstitial/DemoLabel"));
    EXPECT_THAT(events, IsEmpty());
    game.wait(1.9);
    EXPECT_THAT(events, ElementsAre(EventID::InterstitialEnded));
}

TEST_F(DemoDesktop, SignInLeaderboardsAndTheReviewReportBack) {
    Java::signinPlayGameService();
    // Closing the dialog counts as a refusal and reports SignedOut, the first of the three events
    // expected below.
    tap("DemoSignIn/DemoClose");
    EXPECT_FALSE(Java::isPlayGameServiceSignedIn());
    Java::signinPlayGameService();
    game.wait(3);
    EXPECT_TRUE(Java::isPlayGameServiceSignedIn());

    // Opening and closing the leaderboard adds no event; the last SignedOut comes from signing
    // out.
    Java::showLeaderBoardMillionaireClub();
    tap("DemoLeaderboard/DemoClose");
    Java::signoutPlayGameService();
    Java::showInAppReview(1, "wins");
    tap("DemoReview/DemoConfirm");
    game.wait(1);
    EXPECT_THAT(events, ElementsAre(EventID::SignedOut, EventID::SignedIn, EventID::SignedOut));
    EXPECT_THAT(game.takeMessages(), Contains(HasSubstr(R"("message_id":38)")));
    EXPECT_THAT(director().getOverlay().getChildren(), IsEmpty());
}

}  // namespace
}  // namespace tresk

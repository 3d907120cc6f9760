/*
 * Drives the lobby as a player would: remote config and options are set, the game is launched,
 * nodes are tapped by name or by slash-separated path, and the outcome is read from stored gold,
 * labels, counted messages and recorded Java calls. Configuration and screen size go in before the
 * launch, whereas gold is set on the running game. Message counts run on through a test until
 * forgetHistory, so an expected total can cover several actions. Many checks come in pairs, with
 * one amount just below a limit and one exactly on it.
 */
#include "client/user_data.h"
#include "client/yes_no_confirm_popup.h"
#include "core/message_sender.h"
#include "core/time.h"
#include "tests/support/journey.h"

namespace tresk {
namespace {

using testing::ElementsAre;

/// Long enough for a popup to close and the gold label to finish counting.
constexpr double kSettle = 1.5;
constexpr char kBuyCity[] = "PanelRoom4/PanelCity/PanelLock/ButtonUnlock";
constexpr char kCityMark[] = "PanelRoom4/PanelCity/PanelLock/ButtonUnlock/ImageNotify";
constexpr char kShopMark[] = "ButtonShop/ImageNotify";
// The price is inclusive: 1,000,000 gold marks the city as affordable and 999,999 does not.
constexpr double kCityPrice = 1'000'000;
constexpr double kTablePrice = 250'000;

class LobbyJourney : public Journey {
protected:
    // The flag has to be off before the launch, so that PanelRoom4 comes up locked and offers its
    // price instead of a flight.
    void launchWithLockedCities() {
        setRemoteConfig(R"({"function_unlock_all_room": false})");
        launchToLobby();
    }
};

TEST_F(LobbyJourney, ACityIsBoughtOnlyWithEnoughGold) {
    launchWithLockedCities();
    setGold(kCityPrice - 1);
    const Node& city = waitFor("PanelRoom4/PanelCity");
    // Copied as a number because `city` is a live node whose position changes during the shake.
    const float restingX = city.getPosition().x;
    tap("PanelRoom4");
    // A shake passes and leaves the panel where it was, so the condition is polled for a moment
    // when the panel is over 3 units to the right, instead of being checked once after a wait.
    waitUntil([&] { return city.getPosition().x > restingX + 3; }, "the locked city to shake", 0.5);
    EXPECT_EQ(countMessages(MessageID::TicketRequest), 0);

    // One gold short, so the purchase must be turned down and the 999,999 left untouched.
    tap(kBuyCity);
    wait(0.5);
    EXPECT_TRUE(showsText(text(TextId::NotEnoughGold)));
    EXPECT_EQ(storedGold(), kCityPrice - 1);
    // Closes the notice, which would otherwise lie over the button needed for the second attempt.
    back();

    // The extra 5,000 is what must be left: 1,005,000 less the price of 1,000,000 shows as
    // "5.000", with a dot between thousands.
    setGold(kCityPrice + 5000);
    wait(kSettle);
    snapshot("cities_locked");
    tap(kBuyCity);
    wait(0.8);
    snapshot("city_bought");
    wait(kSettle);
    EXPECT_EQ(textOf("TextBMMoneyUser"), "5.000");
    EXPECT_FALSE(isShown(kBuyCity));
    ASSERT_EQ(javaCalls("logUnlockCity").size(), 1u);
    // The logged gold is the balance before the price was taken, 1,005,000, not the 5,000 left
    // afterwards.
    EXPECT_THAT(javaCalls("logUnlockCity")[0].args,
                ElementsAre(JavaValue(std::string("Sky Capital")), JavaValue(kCityPrice + 5000)));

    tap("PanelRoom4/PanelCity/PanelUnlock/ButtonAction");
    waitFor("ButtonFlightNow");
    // The fallback of 0 differs from the expected id, so a request without city_id fails here too.
    EXPECT_EQ(JsonHelper::getInt(lastMessage(MessageID::TicketRequest), "city_id", 0), 3);
}

TEST_F(LobbyJourney, TheJackpotRoomStatesItsMinimumAndOffersItsRules) {
    launchToLobby();
    tap("PanelRoomJackpot");
    wait(0.5);
    snapshot("jackpot_minimum");
    EXPECT_TRUE(showsText(text(TextId::JackpotMinimumGold, "$10M")));
    tap("ButtonYes");
    EXPECT_EQ(topmost<YesNoConfirmPopup>(), nullptr);
    EXPECT_TRUE(showsText(text(TextId::JackpotExplain, 2, "$10M")));
    back();

    tap("ButtonGuide");
    EXPECT_TRUE(showsText(text(TextId::JackpotExplain, 2, "$10M")));
    back();

    // Exactly the minimum, which must be enough to enter.
    setGold(10'000'000);
    tap("PanelRoomJackpot");
    waitFor("ButtonFlightNow");
    // The history is not cleared in between, so the total spans the refused visit and the admitted
    // one.
    EXPECT_EQ(countMessages(MessageID::TicketRequest), 2);
}

TEST_F(LobbyJourney, TheHourlyBonusCountsDownPaysOnceAndStartsAgain) {
    launchToLobby();
    const double gold = storedGold();
    const Node& button = waitFor("ButtonHourlyBonus");
    const Vec2 home = button.getPosition();
    EXPECT_FALSE(canTap("ButtonHourlyBonus"));
    // The prefix accepts 00:14:50 to 00:14:59, which leaves up to ten seconds for the launch and
    // the steps before this line.
    EXPECT_THAT(textOf("BMLabelCountDown"), testing::StartsWith("00:14:5"));

    // The wait is 15 minutes and has already run for some seconds, so moving the clock by the full
    // length surely ends it.
    game().moveClock(15 * kSecondsPerMinute);
    wait(kSettle);
    snapshot("hourly_ready");
    tap("ButtonHourlyBonus");
    // The second tap goes to the node already held, to show that a repeated tap brings no second
    // payment.
    tap(button);
    wait(1);
    EXPECT_EQ(button.getOpacity(), 0);
    EXPECT_TRUE(showsText(text(TextId::RewardReceived)));
    tap("ButtonGetGold");
    wait(3.5);

    // One payment gives 50,000 more; a claim counted twice would give 100,000.
    EXPECT_EQ(storedGold(), gold + 50'000);
    EXPECT_EQ(textOf("TextBMMoneyUser"), "150.000");
    // The button was hidden while the reward was open, so it has to be back at its starting place
    // as well as visible, within a tenth of a unit.
    EXPECT_LT((button.getPosition() - home).length(), 0.1f);
    EXPECT_FALSE(canTap("ButtonHourlyBonus"));
    EXPECT_THAT(textOf("BMLabelCountDown"), testing::StartsWith("00:14:5"));

    // Five of the fifteen minutes pass before the restart, so the label must go on from a little
    // under ten minutes. A wait begun afresh at launch would show 00:14 again.
    game().moveClock(5 * kSecondsPerMinute);
    launchToLobby();
    EXPECT_EQ(storedGold(), gold + 50'000);
    EXPECT_THAT(textOf("BMLabelCountDown"), testing::StartsWith("00:09:")) << "the wait goes on over a restart";
}

// Each round moves the clock ahead by the lead, claims there and moves it back, which leaves the
// claim in the future by that lead. Plain subtraction would then show the lead on top of the wait,
// for example a day and fifteen minutes; the label has to show a fresh fifteen minutes instead.
TEST_F(LobbyJourney, AClockSetBackAfterAClaimShowsTheHourlyWaitAfreshRatherThanItsLead) {
    struct Case {
        const char* lead;
        double seconds;
        // True moves the clock back between enterBackground and enterForeground; false does it
        // while the game is running, so the change has to be noticed without a return to the
        // foreground.
        bool inTheBackground;
    };
    const Case cases[] = {
        {"a day", kSecondsPerDay, true},
        {"a year", 365 * kSecondsPerDay, true},
        {"a year", 365 * kSecondsPerDay, false},
    };
    launchToLobby();
    for (const Case& clock : cases) {
        SCOPED_TRACE(testing::Message() << clock.lead << (clock.inTheBackground ? " in the background" : ""));
        game().moveClock(clock.seconds);
        tap("ButtonHourlyBonus");
        tap("ButtonGetGold");
        wait(kSettle);
        EXPECT_THAT(textOf("BMLabelCountDown"), testing::StartsWith("00:14:5"));
        wait(kSettle);

        // Clears the requests of the claim itself, so that the count below belongs to the clock
        // being set back.
        forgetHistory();
        if (clock.inTheBackground) game().enterBackground();
        game().moveClock(-clock.seconds);
        if (clock.inTheBackground) game().enterForeground();
        wait(1.1);
        EXPECT_EQ(countMessages(MessageID::HourlyBonusRequest), 1);
        // The full 00:15:00 is accepted too, because the restarted countdown may not have ticked
        // yet.
        EXPECT_THAT(textOf("BMLabelCountDown"), testing::AnyOf("00:15:00", testing::StartsWith("00:14:5")));
        snapshot("hourly_clock_set_back");
        // Proves that the fresh wait really ends after fifteen minutes, and leaves the bonus ready
        // for the claim of the next round.
        game().moveClock(15 * kSecondsPerMinute);
        wait(kSettle);
        EXPECT_TRUE(canTap("ButtonHourlyBonus"));
    }
}

TEST_F(LobbyJourney, ABurstOfTapsOnACityAsksForOneTicket) {
    launchToLobby();
    // The point is fixed before the first tap, so later taps land on the same spot whatever has
    // opened there by then.
    const Vec2 city = waitFor("PanelRoom2").getWorldBounds().center();
    for (int taps = 0; taps < 3; ++taps) game().tap(city);
    wait(0.5);
    EXPECT_EQ(countMessages(MessageID::TicketRequest), 1);
}

TEST_F(LobbyJourney, TheShopAndTheCitiesAreMarkedWhileTheyAreAffordable) {
    launchWithLockedCities();
    const struct {
        double gold;
        bool shop;
        bool city;
    } cases[] = {{kCityPrice, true, true},
                 {kCityPrice - 1, true, false},
                 {kTablePrice - 1, false, false},
                 {kTablePrice, true, false}};
    // The gold falls from 1,000,000 to 999,999 and 249,999, then rises to 250,000, so the shop's
    // mark is seen to go out and to come back. Both limits are inclusive.
    for (const auto& [gold, shop, city] : cases) {
        setGold(gold);
        EXPECT_EQ(isShown(kShopMark), shop) << gold;
        EXPECT_EQ(isShown(kCityMark), city) << gold;
    }

    // The marks must also be right on entering the lobby with the gold already there, not just
    // when the amount changes in front of the player.
    setGold(kCityPrice);
    launchToLobby();
    EXPECT_TRUE(isShown(kShopMark));
    EXPECT_TRUE(isShown(kCityMark));
}

TEST_F(LobbyJourney, AFingerThatSlidesOffAPanelOpensNothing) {
    launchToLobby();
    for (const char* name : {"PanelInfoUser", "PanelRoom2"}) {
        const Node& panel = waitFor(name);
        // The finger goes down on the panel and comes up near the left edge. A scale of 1
        // afterwards shows that no pressed look is left behind.
        drag(panel.getWorldBounds().center(), {5, 300});
        wait(0.5);
        EXPECT_FLOAT_EQ(panel.getScale(), 1) << name;
        EXPECT_EQ(topmost<InterfacePopupBoard>(), nullptr) << name;
    }
}

TEST_F(LobbyJourney, AVideoPaysWhatTheFreeGoldButtonPromised) {
    options.desktop.demoServices = true;
    setRemoteConfig(R"({"function_time_bonus_enable": false})");
    launchToLobby();
    EXPECT_FALSE(isShown("ButtonVideoBonusReward"));
    snapshot("free_gold");
    // The amount comes from the reply the lobby received, so the payment is compared with the
    // promise and not with a figure fixed here.
    const double promised = JsonHelper::getDouble(lastMessage(MessageID::VideoAdsMoneyReply), "ads_money", 0);
    const double gold = storedGold();
    tap("ButtonFreeGold");
    wait(1);
    snapshot("demo_video");
    waitUntil([&] { return UserData::getInstance().getMoney() == gold + promised; }, "the video's gold");
    ASSERT_EQ(javaCalls("logGetMoneyWatchVideo").size(), 1u);
    // The log call carries the amount as a float, and the expected value is cast so that the types
    // in JavaValue agree.
    EXPECT_THAT(javaCalls("logGetMoneyWatchVideo")[0].args,
                ElementsAre(JavaValue(std::string("lobby")), JavaValue(1), JavaValue(static_cast<float>(promised))));
}

TEST_F(LobbyJourney, EveryOptionalButtonHasAPlaceOfItsOwnOnEveryShapeOfScreen) {
    options.desktop.demoServices = true;
    // The event window runs from 0 to 4000000000 so that the decoration is on, and the two games
    // carry "hl" so that both appear in the lobby, as nodes named after their "pi".
    setRemoteConfig(R"({"function_rating_in_settings_enable": true, "function_event_decor_enable": true,
        "function_event_decor_json": {"start_time": 0, "end_time": 4000000000},
        "function_game_center_data": {"version": 1, "games": [{"pi": "one", "hl": 1}, {"pi": "two", "hl": 1}]}})");
    // The first element spells out Size, from which the type of the whole list is deduced; the
    // others can then be plain braces.
    for (const Size screen : {Size{1024, 768}, {1280, 800}, {1620, 1000}, {1280, 720}, {2400, 1080}}) {
        const std::string shape = fmt::format("{}x{}", screen.width, screen.height);
        options.desktop.size = screen;
        launchToLobby();
        // Twelve digits of gold and a long name stretch the labels, so the places are measured at
        // an unfavourable width.
        setGold(999'999'999'999);
        MessageSender::requestChangeName("Nguyễn Hoàng Phương");
        wait(kSettle);
        snapshot("everything_" + shape);

        const Rect window{{}, director().getWinSize()};
        // These two start the list as obstacles alone. The hourly button is still counting down
        // after a launch and could not pass the canTap check below.
        std::vector<Rect> taken{waitFor("TopCenter").getWorldBounds(), waitFor("ButtonHourlyBonus").getWorldBounds()};
        for (const char* name : {"PanelInfoUser", "ButtonRating", "ButtonLeaderboard", "ButtonMail", "ButtonSetting",
                                 "PanelRoom2", "PanelRoom4", "PanelRoomJackpot", "one", "two", "ButtonShop",
                                 "ButtonGameCenter", "ButtonVideoBonusReward"}) {
            SCOPED_TRACE(shape + " " + name);
            EXPECT_TRUE(canTap(name));
            const Rect area = waitFor(name).getWorldBounds();
            // Two opposite corners are enough, since an upright rectangle lies inside the window
            // when both of them do.
            EXPECT_TRUE(window.contains(area.origin) && window.contains({area.right(), area.top()}));
            // Each area is compared with those before it and then added, so by the end every
            // button has been checked against every other and against the two obstacles.
            EXPECT_TRUE(std::ranges::none_of(taken, [&](const Rect& other) { return overlap(area, other); }));
            taken.push_back(area);
        }
    }
}

TEST_F(LobbyJourney, TheCitiesAndTheCornersFollowTheShapeOfTheScreen) {
    // The corners shrink from 16:10 on, more so from 7:5 on; the cities share the width up to 1200 units of it.
    const struct {
        // Width to height comes to 2.22, 2, 1.78, 1.6, 1.4 and 1.33. The cases at 1.6 and 1.4 sit
        // exactly on the two limits and must already have the smaller corners: 0.88 at 16:10, 0.86
        // from 7:5 on.
        Size screen;
        float citiesShare;  // 0 keeps the layout's width
        float cornerScale;
    } cases[] = {
        {{2400, 1080}, 0, 1},        {{1280, 640}, 0, 1},         {{1280, 720}, 0.62f, 1},
        {{1120, 700}, 0.75f, 0.88f}, {{1120, 800}, 0.75f, 0.86f}, {{1024, 768}, 0.75f, 0.86f},
    };
    for (const auto& [screen, citiesShare, cornerScale] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        options.desktop.size = screen;
        launchToLobby();
        // Read after the launch, because the share is taken of the director's window size and not
        // of the screen size in the case.
        const float width = director().getWinSize().width;
        EXPECT_NEAR(waitFor("PanelChoosePlace").getContentSize().width, citiesShare > 0 ? citiesShare * width : 900,
                    0.01);
        for (const char* corner : {"TopLeft", "TopCenter", "TopRight", "CenterRight", "BottomLeft", "BottomRight"}) {
            EXPECT_FLOAT_EQ(waitFor(corner).getScale(), cornerScale) << corner;
        }
    }
}

}  // namespace
}  // namespace tresk

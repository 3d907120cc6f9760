/*
 * Follows the bonus given for returning on a later day, by closing the game, moving the clock in
 * the options and launching again. Each return stops at the lobby with its greeting still open, so
 * that the popup can be read before it is accepted. Afterwards the stored gold and the counted-up
 * label are both compared with the expected sum. The last test configures a reward for a long
 * absence and shows that it replaces the daily one.
 */
#include "client/user_data.h"
#include "core/money.h"
#include "core/time.h"
#include "tests/support/journey.h"

namespace tresk {
namespace {

class LogInBonus : public Journey {
protected:
    /// Closes the game and starts it again, as far as the lobby and its greeting.
    void comeBackAfter(int days) {
        // The clock moves while the game is closed, so the new day is first met during the launch.
        quit();
        options.time += days * kSecondsPerDay;
        launch();
        waitForScene(SceneID::Lobby);
    }

    void expectGoldShown(double gold) {
        wait(2);
        // A tappable settings button shows that no popup is left over the lobby.
        EXPECT_TRUE(canTap("ButtonSetting"));
        EXPECT_EQ(storedGold(), gold);
        EXPECT_EQ(textOf("TextBMMoneyUser"), GameUtils::MoneyFormat(gold));
    }
};

TEST_F(LogInBonus, GrowsOverAWeekStaysThereAndStartsOverAfterAMissedDay) {
    struct Visit {
        int daysLater;
        double bonus;
        double tomorrow;
    };
    // Each consecutive day adds 100,000 up to 700,000 on the seventh, which is then paid again on
    // the eighth. The last visit comes two days later, so a day was missed and the bonus falls
    // back to 100,000. All nine together pay 3,600,000.
    constexpr Visit kVisits[] = {{1, 100'000, 200'000}, {1, 200'000, 300'000}, {1, 300'000, 400'000},
                                 {1, 400'000, 500'000}, {1, 500'000, 600'000}, {1, 600'000, 700'000},
                                 {1, 700'000, 700'000}, {1, 700'000, 700'000}, {2, 100'000, 200'000}};
    launchToLobby();
    double gold = storedGold();
    for (const Visit& visit : kVisits) {
        comeBackAfter(visit.daysLater);
        wait(1.5);
        EXPECT_EQ(textOf("text_money"), GameUtils::MoneyFormat(visit.bonus, "+"));
        EXPECT_THAT(textOf("text_next_money"), testing::EndsWith(GameUtils::MoneyFormat(visit.tomorrow, " +")));
        // The popup announces the bonus, but the lobby must still show the old sum until the
        // button is tapped.
        EXPECT_EQ(textOf("TextBMMoneyUser"), GameUtils::MoneyFormat(gold));
        tap("ButtonReceive");
        // The sum is raised within the argument, so the check and the next round both use the new
        // value.
        expectGoldShown(gold += visit.bonus);
    }

    // A return on the same day brings no popup, which the settings button inside the helper
    // confirms, and no gold.
    comeBackAfter(0);
    expectGoldShown(gold);
}

TEST_F(LogInBonus, IsReceivedOnceHoweverOftenItsButtonIsTappedAndInNoOtherWay) {
    setRemoteConfig(R"({"function_suggest_update_enable": true, "function_event_decor_enable": true,
                        "function_event_decor_json": {"start_time": 0, "end_time": 9000000000}})");
    launchToLobby();
    comeBackAfter(1);
    EXPECT_FALSE(canTap("ButtonSetting")) << "the lobby is covered even before the popup has grown";
    wait(2);
    // Neither the back key nor a tap beside the popup may dismiss it or collect the bonus.
    back();
    game().tap({5, 5});
    wait(1);
    ASSERT_TRUE(canTap("ButtonReceive"));
    snapshot("daily_bonus");
    const Node& lantern = waitFor("LanternLeft");
    const float swing = lantern.getRotation();
    wait(0.5);
    EXPECT_NE(lantern.getRotation(), swing) << "the decoration must still move once the popup has opened";

    const Vec2 button = waitFor("ButtonReceive").getWorldBounds().center();
    for (int taps = 0; taps < 5; ++taps) game().tap(button);
    // The argument is read right after the taps, before the helper waits two seconds. Equal sums
    // therefore mean that nothing more was paid late.
    expectGoldShown(storedGold());
    EXPECT_EQ(countMessages(MessageID::SuggestUpdateRequest), 1) << "the lobby asks each time it is called back";
}

TEST_F(LogInBonus, WelcomesThePlayerBackInPlaceOfTheDailyBonus) {
    // Pairs of days and gold: an absence of eight days passes both 3 and 7, and the entry for 7
    // must win.
    setRemoteConfig(R"({"function_welcomeback_enable": true,
                        "function_welcomeback_data": [{"lv": 0, "data": [[3, 250000], [7, 999999999999]]}]})");
    launchToLobby();
    const double before = storedGold();
    comeBackAfter(8);
    wait(1);
    back();
    game().tap({5, 5});
    wait(1);
    EXPECT_EQ(textOf("TextContent"), text(TextId::WelcomeBack));
    EXPECT_EQ(textOf("ButtonGetGold/Label"), "+999.999.999.999");
    snapshot("reward_welcome_back");

    // Drops the messages of the launch, so that the single UserDataRequest expected below stems
    // from the two taps.
    forgetHistory();
    const Node& button = waitFor("ButtonGetGold");
    tap(button);
    tap(button);
    // The exact sum also rules out a daily bonus paid on top of the reward.
    expectGoldShown(before + 999'999'999'999);
    EXPECT_EQ(countMessages(MessageID::UserDataRequest), 1);
}

}  // namespace
}  // namespace tresk

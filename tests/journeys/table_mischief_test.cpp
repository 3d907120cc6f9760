/*
 * Plays the table with random taps, Back presses and clock jumps, then checks that no match was
 * lost or doubled. Each of six visits seeds its own generator, acts for up to 300 steps while the
 * table scene lasts, and then taps its way to the lobby. Messages are counted after that, when a
 * match still running at the last step has had the time to end.
 */
#include <algorithm>
#include <random>

#include "client/user_data.h"
#include "core/time.h"
#include "engine/ui/button.h"
#include "tests/journeys/table_visit.h"

namespace tresk {
namespace {

/// An impatient player, who presses whatever can be pressed at whatever moment.
class TableMischief : public TableVisit {
protected:
    bool isAtTable() { return game().getSceneId() == static_cast<int>(SceneID::Table); }

    void tapFirstOf(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            if (const Node* button = game().findTouchable(name)) return tap(*button);
        }
    }

    void playOn() { tapFirstOf({"ButtonDone", "ButtonAutoVask", "ButtonOk", "ButtonGetGold", "ButtonContinue"}); }

    void doSomething(std::minstd_rand& random) {
        std::vector<Node*> buttons = game().getVisibleNodes();
        // May leave nothing. The empty list then falls to playOn() below, before its size serves
        // as a divisor.
        std::erase_if(buttons, [](Node* node) { return !dynamic_cast<Button*>(node) || !Driver::isTouchable(*node); });
        // Of 100 rolls, 0 goes back, 1 to 4 move the clock by an hour, 5 to 39 play on and the
        // rest press a random button. If that is ButtonCloseState, a roll of 43 or more does
        // nothing, so leaving stays rare.
        const auto roll = random() % 100;
        if (roll < 1) {
            back();
        } else if (roll < 5) {
            game().moveClock(kSecondsPerHour);
        } else if (roll < 40 || buttons.empty()) {
            playOn();
        } else if (const Node* button = buttons[random() % buttons.size()];
                   button->getName() != "ButtonCloseState" || roll < 43) {
            const Vec2 spot = button->getWorldBounds().center();
            // The scene is checked before the second tap too, since the first may have left the
            // table.
            for (auto taps = 1 + random() % 2; taps > 0 && isAtTable(); --taps) game().tap(spot);
        }
        if (random() % 2 == 0) wait(static_cast<double>(random() % 100) / 50);
    }

    void findTheWayOut() {
        for (int step = 0; step < 200 && isAtTable(); ++step) {
            tapFirstOf({"ButtonYes", "ButtonQuit", "ButtonOk", "ButtonGetGold", "ButtonOpen", "ButtonClose",
                        "ButtonLater", "ButtonCloseState", "ButtonDone", "ButtonAutoVask"});
            wait(0.5);
        }
        waitForScene(SceneID::Lobby);
    }
};

TEST_F(TableMischief, NeverStartsAMatchTwiceNorAbandonsOneNorTrapsThePlayer) {
    options.desktop.demoServices = true;
    for (unsigned visit = 1; visit <= 6; ++visit) {
        SCOPED_TRACE(visit);
        std::minstd_rand random(options.seed = visit);
        setRemoteConfig(fmt::format(R"({{"function_ads_show_exit_game_enable": {}, "function_rating_enable": true}})",
                                    visit % 2 == 0));
        // Visits 3 and 6 bring just one bet, so gold can run short.
        const bool rich = visit % 3 != 0;
        sitDown(visit % 3 == 1 ? CityType::Jackpot : CityType::TwoPlayers, rich ? kGold : kBet);
        for (int step = 0; step < 300 && isAtTable(); ++step) doSomething(random);
        wait(0.1);
        if (isAtTable()) {
            EXPECT_EQ(UserData::getInstance().getMoney(), storedGold());
        }
        findTheWayOut();

        // A request refused for lack of gold deals no cards: 5 requests with 1 refusal must give 4
        // deals and 4 results.
        const int matches = countMessages(MessageID::StartGameRequest) - countMessages(MessageID::JackpotShortOfGold);
        EXPECT_EQ(countMessages(MessageID::Deal), matches);
        EXPECT_EQ(countMessages(MessageID::Results), matches);
    }
}

}  // namespace
}  // namespace tresk

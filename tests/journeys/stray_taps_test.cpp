/*
 * Taps again before the last tap's effect is complete, and checks that gold won in that gap still
 * reaches the display. Each test first asserts that the stored gold has grown, since comparing the
 * label would prove little without a payment.
 */
#include "core/time.h"
#include "engine/input/input_dispatcher.h"
#include "tests/journeys/table_visit.h"

namespace tresk {
namespace {

/// Taps that land in the moment between an earlier tap and what it opens.
using StrayTaps = TableVisit;

TEST_F(StrayTaps, ARewardLeftUnderTheTicketIsCountedAtTheTable) {
    launchToLobby();
    // An hour on the clock makes the hourly bonus ready.
    game().moveClock(kSecondsPerHour);
    wait(1.5);
    const double before = storedGold();
    tap("PanelRoom2");
    tap(waitFor("ButtonHourlyBonus"));
    tap("ButtonFlightNow");
    waitForScene(SceneID::Table);
    wait(1.5);
    ASSERT_GT(storedGold(), before);
    expectSeatShowsStoredGold();
}

TEST_F(StrayTaps, TheLadderCountsAPrizeThatIsTakenBeforeTheNewBalanceHasArrived) {
    launchToLobby();
    const double before = storedGold();
    tap("ButtonVideoBonusReward");
    wait(1);
    tap("ButtonGet");
    const Vec2 spot = waitFor("ButtonGetGold").getWorldBounds().center();
    // Both phases of the touch are posted directly at the button's centre, as soon as the button
    // is found.
    input().postTouch(TouchPhase::Began, spot);
    input().postTouch(TouchPhase::Ended, spot);
    wait(2);
    ASSERT_GT(storedGold(), before);
    EXPECT_EQ(textOf("PanelMoney/TextBMMoneyUser"), GameUtils::MoneyFormat(storedGold()));
}

}  // namespace
}  // namespace tresk

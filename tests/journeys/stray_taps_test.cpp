#include "core/time.h"
#include "tests/journeys/table_visit.h"

namespace tresk {
namespace {

/// Taps that land in the moment between an earlier tap and what it opens.
using StrayTaps = TableVisit;

TEST_F(StrayTaps, ARewardLeftUnderTheTicketIsCountedAtTheTable) {
    launchToLobby();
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

}  // namespace
}  // namespace tresk

/*
 * Plays through the first days of a new player under the example remote config and checks that
 * what it switches on really appears. It is one long journey from lobby to table and back, into
 * the background and through two more launches, so each step needs the state left by the one
 * before.
 */
#include "core/time.h"
#include "engine/storage/files.h"
#include "tests/journeys/table_visit.h"

namespace tresk {
namespace {

using testing::SizeIs;

/// The parameter is the date, in seconds since the epoch.
class ExampleConfig : public TableVisit, public testing::WithParamInterface<double> {};

TEST_P(ExampleConfig, ShowsANewPlayerEverythingThatIsOffByDefault) {
    setRemoteConfig(readWholeFile(TRESK_RESOURCE_DIR "/../examples/remote-config.json").value());
    options.desktop.demoServices = true;
    // Moves the date to the start of its day, so that both parameters begin at the same hour.
    options.time = static_cast<double>(GameUtils::getStartTimeOfDay(GetParam()));
    launchToLobby();
    snapshot("example_lobby");
    for (const char* name : {"PanelEventBackground", "ButtonRating", "com.example.dice", "com.example.blocks"}) {
        EXPECT_TRUE(isShown(name)) << name;
    }
    tap("ButtonGameCenter");
    wait(0.3);
    snapshot("example_games");
    EXPECT_TRUE(showsText(text(TextId::GameComingSoon)));
    tap("ButtonClose");
    tap("ButtonMail");
    wait(0.3);
    snapshot("example_mailbox");
    EXPECT_THAT(waitFor("ListViewContent").getChildren(), SizeIs(8));
    tap("ButtonClose");

    flyTo("PanelRoom2");
    playMatch();
    tap("ButtonLater");
    tap("ButtonCloseState");
    waitForScene(SceneID::Lobby);
    waitFor("image_ads");
    tap("ButtonClose");
    game().enterBackground();
    EXPECT_THAT(javaCalls("scheduleLocalNotification"), SizeIs(1));

    launch();
    tap("ButtonUpdate");

    // Four days of absence bring the gift for returning players at the next launch.
    game().moveClock(4 * kSecondsPerDay);
    launch();
    waitFor("ButtonGetGold");
    EXPECT_TRUE(showsText(text(TextId::WelcomeBack)));
}

// The dates lie in 2001 and 2128. The second, 5000000000, does not fit a signed 32-bit number of
// seconds.
INSTANTIATE_TEST_SUITE_P(OnAnyDate, ExampleConfig, testing::Values(1e9, 5e9));

}  // namespace
}  // namespace tresk

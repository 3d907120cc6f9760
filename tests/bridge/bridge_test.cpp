/*
 * Checks the calls from C++ to the Java side through javaSide, whose answers supply return values
 * and whose calls record what was asked. Remote config values are looked up the same way, by key.
 */
#include <gmock/gmock.h>

#include "bridge/call_to_other_language.h"
#include "bridge/remote_config.h"
#include "engine/storage/files.h"
#include "tests/support/game_test.h"

namespace tresk {
namespace {

using Bridge = GameTest;

TEST_F(Bridge, PlayGamesIsNeverAskedWhileItIsSwitchedOff) {
    using namespace CallToOtherLanguage;
    javaSide.answers = {{"havePlayGameService", true}, {"isSignedIn", true}};
    EXPECT_TRUE(havePlayGameService() && isPlayGameServiceSignedIn());

    // Drops the calls made while the service was on, so the empty list at the end speaks only for
    // the switched-off calls.
    javaSide.calls.clear();
    s_enableGameService = false;
    EXPECT_FALSE(havePlayGameService() || isPlayGameServiceSignedIn());
    signinPlayGameService();
    signoutPlayGameService();
    submitLeaderboardMoney(1);
    submitLeaderboardLevel(1);
    showLeaderBoardBillionaireClub();
    showLeaderBoardMillionaireClub();
    showLeaderBoardLevel();
    EXPECT_THAT(javaSide.calls, testing::IsEmpty());
}

TEST_F(Bridge, RemoteValuesAreReadAfreshAndAWrongTypeGivesTheDefault) {
    EXPECT_EQ(RemoteConfig::getInteger("function_x", 3), 3);
    javaSide.answers["function_x"] = 5;
    EXPECT_EQ(RemoteConfig::getInteger("function_x", 3), 5);
    // The stored answer is still the integer 5, and it is not turned into the text "5".
    EXPECT_EQ(RemoteConfig::getString("function_x", "default"), "default");
}

TEST_F(Bridge, ATableComesFromThePackageOnlyWhenTheRemoteTextIsEmpty) {
    javaSide.answers["function_table"] = std::string();
    EXPECT_EQ(RemoteConfig::getStringData("function_table", "list_bet.json"), files().read("list_bet.json"));
    // A single space is not empty, so it comes back as it is and list_bet.json is not read.
    javaSide.answers["function_table"] = std::string(" ");
    EXPECT_EQ(RemoteConfig::getStringData("function_table", "list_bet.json"), " ");
    EXPECT_EQ(RemoteConfig::getStringData("function_table", ""), "");
}

}  // namespace
}  // namespace tresk

/*
 * Plays a new player's first start from the splash to a table and back, then restarts to see what
 * was kept. Gold is checked in two places at once, in the store and on the lobby's label, after a
 * wait that lets the label finish counting.
 */
#include "client/game_utils.h"
#include "client/user_data.h"
#include "core/money.h"
#include "tests/support/journey.h"

namespace tresk {
namespace {

constexpr double kFirstGift = 100'000;
/// Long enough for a popup to close and the gold label to finish counting.
constexpr double kSettle = 1.5;

class Start : public Journey {
protected:
    void restart() {
        launch();
        waitForScene(SceneID::Lobby);
    }

    void expectGoldShown(double gold) {
        wait(kSettle);
        EXPECT_EQ(storedGold(), gold);
        EXPECT_EQ(textOf("TextBMMoneyUser"), GameUtils::MoneyFormat(gold));
    }
};

TEST_F(Start, TheFirstLeadsThroughTheSplashTheGiftAndTheAvatarToATableAndBack) {
    launch();
    // The splash must still stand at 2.8 and the lobby must follow within 1 more, so the change
    // falls between 2.8 and 3.8.
    wait(2.8);
    EXPECT_TRUE(isShown("Logo"));
    snapshot("splash");
    waitForScene(SceneID::Lobby, 1);

    wait(kSettle);
    snapshot("first_gift");
    EXPECT_TRUE(showsText(text(TextId::Welcome, GameUtils::getGameName())));
    EXPECT_TRUE(showsText("+100.000"));
    EXPECT_EQ(textOf("TextBMMoneyUser"), "0");
    tap("ButtonGetGold");
    // ButtonSave must not be there at 0.8 but has to appear by 1.4.
    wait(0.8);
    EXPECT_FALSE(isShown("ButtonSave"));
    waitFor("ButtonSave", 0.6);
    tap("ButtonClose");

    expectGoldShown(kFirstGift);
    snapshot("lobby");
    for (const char* name : {"PanelRoom2/PanelCity/PanelUnlock/ButtonAction", "PanelRoom4", "PanelRoomJackpot",
                             "ButtonShop", "PanelInfoUser"}) {
        EXPECT_TRUE(canTap(name)) << name;
    }
    EXPECT_FALSE(isShown("ButtonHelp"));

    flyTo("PanelRoom2");
    tap("ButtonCloseState");
    waitForScene(SceneID::Lobby);
    expectGoldShown(kFirstGift);

    restart();
    // The gift is not given again: the gold is still 100,000, not 200,000.
    expectGoldShown(kFirstGift);
    EXPECT_TRUE(canTap("ButtonShop")) << "nothing greets a second start on the same day";
}

TEST_F(Start, ARestartKeepsThePurchasesAndChargesAnAbandonedMatchOnce) {
    setRemoteConfig(R"({"function_unlock_all_room": false})");
    launchToLobby();
    setGold(1'500'000);
    tap("PanelRoom4/PanelCity/PanelLock/ButtonUnlock");
    wait(kSettle);
    flyTo("PanelRoom4");
    waitUntil([&] { return countMessages(MessageID::Deal) == 1; }, "the deal");
    // Three bets are the price of the abandoned match. With a bet of 1,000 the unlocking leaves
    // 500,000 of the 1,500,000, and both restarts must show 497,000.
    const double penalty = 3 * JsonHelper::getDouble(lastMessage(MessageID::JoinReply), "bet", 0);
    ASSERT_GT(penalty, 0);

    // The first restart has to show the charge, the second that it is not taken again.
    for (int start = 0; start < 2; ++start) {
        restart();
        expectGoldShown(500'000 - penalty);
        EXPECT_TRUE(isShown("PanelRoom4/PanelCity/PanelUnlock"));
        EXPECT_TRUE(isShown("PanelRoomJackpot/PanelCity/PanelLock"));
        EXPECT_EQ(UserData::getInstance().getIdPlaceSelected(), static_cast<int>(CityType::FourPlayers));
    }
}

}  // namespace
}  // namespace tresk

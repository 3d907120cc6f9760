/*
 * Brings the game into particular looks and takes a snapshot of each: the nine table pictures,
 * very large amounts of gold, the decoration of an event, a held button and the loading spinner.
 * The steps run through the real screens where they can, while scenes, texts and messages that are
 * hard to reach by play are set directly. Expectations next to the snapshots check the facts
 * behind a picture, such as which texture is loaded or which node lies on top.
 */
#include "client/loading_layer.h"
#include "core/transport.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "tests/journeys/table_visit.h"

namespace tresk {
namespace {

constexpr double kMostGold = 999'999'999'999;

/// States that no other journey passes through. Their snapshots are the point of several of these.
class Appearance : public TableVisit {
protected:
    // The pause gives a popup's opening motion time to end, so that the picture does not catch it
    // half way.
    void settleAndSnapshot(std::string_view name) {
        wait(0.6);
        snapshot(name);
    }
};

TEST_F(Appearance, EveryTableHasItsOwnPicture) {
    sitDown(CityType::FourPlayers);
    for (int id = 1; id <= 9; ++id) {
        SceneManager::getInstance().openScene(SceneID::Table, {CityType::FourPlayers, TableType{id}, kBet, 1, false});
        waitForScene(SceneID::Table);
        settleAndSnapshot(fmt::format("table_{}", id));
        // The path differs for each id, so a table that fell back on another's picture would leave
        // its own texture missing here.
        EXPECT_NE(textures().find(fmt::format("background/table/table_{}.png", id)), nullptr) << id;
    }
}

TEST_F(Appearance, TwelveDigitsOfGoldAreReadableOnEverySeat) {
    sitDown(CityType::FourPlayers, kMostGold, 1e9);
    playMatch();
    for (int seat = 0; seat < 4; ++seat) {
        Text& gold = *waitFor(fmt::format("Seat{}", seat)).find<Text>("TextMoney");
        // Written by hand, so that the width under test does not depend on what the match has paid
        // to a seat.
        gold.setText(GameUtils::MoneyFormat(kMostGold, "$"));
        EXPECT_GE(gold.getFittedFontSize(), 18) << seat;
    }
    snapshot("richest_seats");
}

TEST_F(Appearance, AnEventDecoratesTheLobbyTheLadderAndTheTable) {
    // The window is wide enough to hold the date of a test run, and it is set before the launch so
    // that the first lobby is already decorated.
    setRemoteConfig(R"({"function_event_decor_enable": true,
                        "function_event_decor_json": {"start_time": 0, "end_time": 9000000000}})");
    launchToLobby();
    setGold(kMostGold);
    wait(2);
    snapshot("event_lobby");
    // The ladder has a panel of the same name. Keeping the lobby's address lets the check below
    // tell the ladder's own panel from the one behind it.
    const Node* inLobby = &waitFor("PanelEventBackground");
    tap("ButtonVideoBonusReward");
    settleAndSnapshot("event_ladder");
    EXPECT_NE(&waitFor("PanelEventBackground"), inLobby);
    tap("ButtonClose");
    tap("ButtonGuide");
    settleAndSnapshot("jackpot_guide");
    tap("ButtonOk");

    flyTo("PanelRoomJackpot");
    waitFor("ButtonOk");
    wait(1);
    snapshot("jackpot_rules");
    tap("ButtonOk");
    playMatch();
    // Sends the server's message directly, as a match would bring this multiplier only by chance.
    ServerManager::sendMessage(Message(MessageID::BonusMultiplier).add("bonus_multi", 3));
    wait(2);
    snapshot("event_table");
    EXPECT_TRUE(isShown("PanelEventBackground"));
    tap("LayoutBonus");
    settleAndSnapshot("lucky_rules");
    tap("ButtonOk");
    tap("ButtonCloseState");
    settleAndSnapshot("jackpot_leave");
}

TEST_F(Appearance, AHeldButtonStaysPressedAndTheSpinnerCoversEverything) {
    launchToLobby();
    tap("ButtonSetting");
    tap("ButtonExit");
    wait(0.6);
    const auto& no = dynamic_cast<const Widget&>(waitFor("ButtonNo"));
    // A touch that begins and does not end holds the button down; a tap would release it before
    // the snapshot. The matching end follows below, or the finger would stay on the screen.
    game().touch(TouchPhase::Began, no.getWorldPosition());
    settleAndSnapshot("exit_pressed");
    EXPECT_TRUE(no.isPressed());
    game().touch(TouchPhase::Ended, no.getWorldPosition());

    LoadingLayer::createInstance()->attach(director().getRunningScene());
    LoadingLayer::getInstance()->show();
    settleAndSnapshot("loading");
    EXPECT_FALSE(canTap("ButtonSetting"));
}

}  // namespace
}  // namespace tresk

/*
 * Covers the offer made when the gold has run out, both in the lobby and at the table. A helper
 * first brings the player down to 500 gold; the tests then take the gift, watch a video or collect
 * from the ladder, and compare the sum. The remote config chooses between the ladder and the video
 * button and must be set before the helper launches the game.
 */
#include "core/message_sender.h"
#include "core/money.h"
#include "tests/support/journey.h"

namespace tresk {
namespace {

constexpr double kLastGold = 500;
constexpr double kGift = 10'000;
// With this flag off the offer shows ButtonViewAds; in the test that leaves the config alone, that
// button is hidden.
constexpr const char* kNoLadder = R"({"function_time_bonus_enable": false})";

class OutOfGold : public Journey {
protected:
    // The second launch is needed so that the lobby is entered with the 500 gold already stored.
    void enterLobbyBroke() {
        launchToLobby();
        setGold(kLastGold);
        launch();
        waitForScene(SceneID::Lobby);
        wait(0.5);
    }

    /// The gold runs out before the table starts its first match.
    void enterTableBroke() {
        launchToLobby();
        flyTo("PanelRoom2");
        setGold(kLastGold);
        waitFor("ButtonGetGold");
        wait(0.5);
    }

    // Gives the first argument of the latest alert, or an empty string when there was none, so a
    // missing alert shows up as a failed comparison and not as a crash.
    std::string lastAlert() {
        const std::vector<JavaCall> alerts = javaCalls("showAlert");
        return alerts.empty() ? "" : std::get<std::string>(alerts.back().args.at(0));
    }
};

TEST_F(OutOfGold, TheGiftIsTheOnlyWayOutAndIsPaidOnceHoweverFastTheTaps) {
    enterLobbyBroke();
    // Asks for the offer again while it is open. Neither this nor the back key nor a tap outside
    // may stack or close it.
    MessageSender::requestShowGoldBonusPopup();
    back();
    game().tap({5, 5});
    wait(0.5);
    EXPECT_EQ(textOf("ButtonGetGold/LabelGold"), "+10.000");
    // Closing is labelled with the same 10,000, because it takes the gift too.
    EXPECT_EQ(textOf("ButtonClose/LabelGold"), "+10.000");
    EXPECT_FALSE(isShown("ButtonViewAds"));
    snapshot("out_of_gold_ladder");

    const Node& gift = waitFor("ButtonGetGold");
    const Node& close = waitFor("ButtonClose");
    // Three quick taps on two buttons that both pay: 500 and one gift make 10,500, where a second
    // gift would make 20,500.
    tap(gift);
    tap(close);
    tap(gift);
    wait(1.5);
    EXPECT_FALSE(isShown("ButtonGetGold")) << "a second offer must not have come under the first";
    EXPECT_EQ(storedGold(), kLastGold + kGift);
    EXPECT_EQ(textOf("TextBMMoneyUser"), "10.500");
}

TEST_F(OutOfGold, AVideoPaysWhatItsButtonSaidAndTheOfferStays) {
    options.desktop.demoServices = true;
    setRemoteConfig(kNoLadder);
    enterLobbyBroke();
    snapshot("out_of_gold_video");
    // Read before the tap, because the label changes to the next video's amount once this one has
    // paid.
    const std::string promised = textOf("LabelViewAds");
    tap("ButtonViewAds");
    waitUntil([&] { return storedGold() > kLastGold; }, "the video's gold");
    EXPECT_EQ(GameUtils::MoneyFormat(storedGold() - kLastGold, "+"), promised);

    const double next = JsonHelper::getDouble(lastMessage(MessageID::VideoBonusReply), "ads_money", 0);
    EXPECT_EQ(textOf("LabelViewAds"), GameUtils::MoneyFormat(next, "+"));
    EXPECT_TRUE(canTap("ButtonViewAds"));
}

TEST_F(OutOfGold, WithoutAVideoItSaysWhyAndClosingTakesTheGift) {
    setRemoteConfig(kNoLadder);
    for (const bool offline : {false, true}) {
        options.offline = offline;
        enterLobbyBroke();
        // Clears the alert of the first round, which could otherwise be taken for the answer of
        // the second.
        forgetHistory();
        tap("ButtonViewAds");
        EXPECT_EQ(lastAlert(), text(offline ? TextId::NoInternet : TextId::VideoNotReady));
        tap("ButtonClose");
        wait(0.5);
        // Every round sets the gold back to 500, so the expected sum is 10,500 both times.
        EXPECT_EQ(storedGold(), kLastGold + kGift);
    }
}

TEST_F(OutOfGold, AtTheTableTheLadderOpensOverTheOfferAndTheGiftLeadsOnToAMatch) {
    enterTableBroke();
    snapshot("out_of_gold_table");
    tap("ButtonVideoBonusReward");
    tap("ButtonGet");
    tap("ButtonGetGold");
    wait(1.5);
    // The ladder's reward has raised 500 to 10,500 while the offer still waits underneath.
    EXPECT_EQ(textOf("PanelMoney/TextBMMoneyUser"), "10.500");
    back();
    wait(0.5);
    EXPECT_FALSE(isShown("PanelRewardInfo"));

    tap("ButtonGetGold");
    waitFor("ButtonQuit");
    // The gift comes on top of the ladder: 10,500 and 10,000 make 20,500.
    EXPECT_EQ(storedGold(), 10'500 + kGift);
    tap("ButtonContinue");
    waitUntil([&] { return countMessages(MessageID::Deal) > 0; }, "the deal");
}

}  // namespace
}  // namespace tresk

/*
 * Drives the slider of the ticket and checks which bet it highlights, stores and sends. Most tests
 * first feed in their own brackets through the remote config, each bracket being the gold it
 * starts at and its list of bets, and then open the ticket of a city. Dragging changes the
 * highlighted bet, letting go stores it, and flyAndReadBet() reads what the join request carries.
 * Positions on the slider come from the bet points on the screen, not from fixed coordinates.
 */
#include "client/user_data.h"
#include "engine/audio/audio_device.h"
#include "engine/input/input_dispatcher.h"
#include "tests/support/journey.h"

namespace tresk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Ticket : public Journey {
protected:
    /// Gives one city these brackets, written as in list_bet.json, and the others none.
    void launchWithBets(std::string_view rows, int city = 1) {
        // The bet data is JSON inside a JSON string, hence the escaped quotes; the doubled braces
        // are for fmt. The rows go in after an empty first entry: "[0, [100, 200]]" becomes "bet":
        // [[], [0, [100, 200]]].
        setRemoteConfig(fmt::format(
            R"({{"function_bet_data": "[{{\"rule\": 0, \"cities\": [{{\"city\": {}, \"bet\": [[], {}]}}]}}]"}})", city,
            rows));
        launchToLobby();
    }

    void openTicket(std::string_view city = "PanelRoom2") {
        tap(city);
        waitFor("ButtonFlightNow");
        wait(0.3);
    }

    // The tests take the result as ordered by bet, so at[0] must be the point of the lowest one.
    std::vector<Vec2> points() {
        std::vector<Vec2> centres;
        for (const Node* node : game().getVisibleNodes()) {
            if (node->getName() == "PanelBetPoint") centres.push_back(node->getWorldPosition());
        }
        return centres;
    }

    std::string highlighted() { return textOf("TextBMBetMoney"); }
    float markerX() { return waitFor("ImageInnerBar").getWorldPosition().x; }
    static double storedBet() { return UserData::getInstance().getBet(); }

    // The frame after the tap lets the request go out. A request without a bet reads as 0.
    double flyAndReadBet() {
        tap("ButtonFlightNow");
        game().frame();
        return JsonHelper::getDouble(lastMessage(MessageID::JoinRequest), "bet", 0);
    }
};

TEST_F(Ticket, DraggingTicksOverTheBetsAndOnlyTheReleaseSelects) {
    // A squarer screen shows the ticket scaled down, which must not put the points out of step with the finger.
    options.desktop.size = {1024, 768};
    launchWithBets("[0, [100, 200, 500, 1000, 2000]]");
    openTicket();
    const std::vector<Vec2> at = points();
    ASSERT_EQ(at.size(), 5u);
    EXPECT_FALSE(isShown("PanelBetPointSoFar"));

    // Empties the speaker, so that the count below covers the ticks of this drag alone.
    game().getSpeaker().takePlayedEffects();
    game().touch(TouchPhase::Began, at[1]);
    const Vec2 step = at[2] - at[1];
    // Steps are distances between points, counted from the 200: 0.4 stays there, 0.6 and 1.4 are
    // nearest to 500, 2.4 to 1000 and 2.6 to 2000. The bet changes three times in five moves,
    // hence three ticks.
    for (const auto& [steps, bet] :
         {std::pair{0.4f, "200"}, {0.6f, "500"}, {1.4f, "500"}, {2.4f, "1K"}, {2.6f, "2K"}}) {
        game().touch(TouchPhase::Moved, at[1] + step * steps);
        EXPECT_EQ(highlighted(), bet) << steps;
    }
    EXPECT_EQ(game().getSpeaker().takePlayedEffects().size(), 3u);
    // The drag has highlighted 2K by now, but the stored bet is still the one from before the
    // touch.
    EXPECT_EQ(storedBet(), 200);

    // Letting go far from the slider selects too, and does not count as a tap outside the ticket.
    game().touch(TouchPhase::Ended, {at[4].x, 10});
    EXPECT_EQ(storedBet(), 2000);
    EXPECT_NEAR(markerX(), at[4].x, 0.5);
    EXPECT_EQ(flyAndReadBet(), 2000);
}

TEST_F(Ticket, ATapSelectsTheNearestBetAndTheNextRangeTheHighest) {
    launchWithBets("[0, [100, 200, 500, 1000]], [150000, [200, 1000]], [180000, []], [250000, [500, 2500]]");
    openTicket();
    const std::vector<Vec2> at = points();
    ASSERT_EQ(at.size(), 4u);
    // The ranges from 150,000 and 180,000 are passed over: the first ends at 1000, which can be
    // had already, and the second is empty. The label shows the highest bet of the range from
    // 250,000.
    EXPECT_EQ(textOf("PanelBetPointSoFar/Label"), "2,5K");
    EXPECT_EQ(textOf("TextRequire"), text(TextId::BetRequires, "$250K"));
    EXPECT_NEAR(waitFor("PanelBetPointSoFar").getWorldPosition().x - at[3].x, at[1].x - at[0].x, 0.5);

    // Left of the first point there is nothing nearer, so the lowest bet is chosen.
    game().tap(at[0] + Vec2{-25, 0});
    EXPECT_EQ(storedBet(), 100);
    game().tap((at[1] + at[2]) * 0.5f);
    EXPECT_EQ(storedBet(), 500) << "midway goes to the higher bet";
    // The point stands for bets still out of reach, so a tap on it selects the highest one
    // available, 1000 and not 2500.
    tap("PanelBetPointSoFar");
    EXPECT_EQ(highlighted(), "1K");

    back();
    launchToLobby();
    openTicket();
    EXPECT_EQ(highlighted(), "1K") << "the bet survives a restart";
}

TEST_F(Ticket, TheDefaultBetDependsOnTheLengthOfTheList) {
    // Two bets give the second, five give the second and six give the third: 2, 4 and 10. Neither
    // the five nor the six contain the bet stored just before them, so the default applies there.
    launchWithBets("[0, [1, 2]], [2000, [3, 4, 5, 6, 7]], [3000, [8, 9, 10, 11, 12, 13]], [4000, [10, 20, 30]]");
    // The last list holds the bet that the one before it has stored.
    for (const auto& [gold, bet] : {std::pair{1999, 2}, {2000, 4}, {3000, 10}, {4000, 10}}) {
        setGold(gold);
        // This city has no bets of its own.
        openTicket("PanelRoom4");
        EXPECT_EQ(highlighted(), std::to_string(bet)) << gold;
        EXPECT_EQ(storedBet(), bet) << gold;
        tap("ButtonClose");
    }
}

TEST_F(Ticket, ASingleBetStandsInTheMiddleAndIsSelected) {
    launchWithBets("[0, [700]], [200000, [700, 900]], [300000, [900]]");
    openTicket();
    snapshot("ticket_one_bet_and_next");
    EXPECT_EQ(highlighted(), "700");
    back();

    setGold(300'000);
    openTicket();
    snapshot("ticket_one_bet");
    const Rect track = waitFor("SliderBet").getWorldBounds();
    ASSERT_THAT(points(), ElementsAre(track.center()));
    // Pulling to the edge of the track must not move the marker, since the single point is the
    // nearest from anywhere.
    drag(track.center(), track.origin);
    EXPECT_EQ(markerX(), track.center().x);
    EXPECT_EQ(flyAndReadBet(), 900);
}

TEST_F(Ticket, WithoutBetsItFliesWithTheMiddleOfTheServersRange) {
    // The bets go to city 3, so the city opened below has none.
    launchWithBets("[0, [100, 200]]", /*city=*/3);
    openTicket();
    snapshot("ticket_no_bets");
    EXPECT_THAT(points(), IsEmpty());
    EXPECT_FALSE(isShown("PanelBetPointSoFar"));
    tap(waitFor("SliderBet"));
    // The range runs from 1 to half the gold: with 20,000 gold the middle is (1 + 10,000) / 2 =
    // 5000.5.
    EXPECT_EQ(flyAndReadBet(), (1 + storedGold() / 2) / 2);
}

TEST_F(Ticket, ExplainsTheLuckAndFliesOnceHoweverFastTheTaps) {
    launchToLobby();
    setGold(999'999'999'999);
    openTicket("PanelRoomJackpot");
    snapshot("ticket_rich");
    tap("PanelLucky");
    wait(0.3);
    snapshot("ticket_luck");
    EXPECT_TRUE(showsText(text(TextId::LuckyExplain, "x2/x3", 5)));
    back();
    wait(0.3);

    const Vec2 button = waitFor("ButtonFlightNow").getWorldPosition();
    // Both taps are posted without a wait between them, so the second is already under way before
    // the flight can replace the ticket.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
        input().postTouch(phase, button);
    }
    wait(0.1);
    EXPECT_EQ(countMessages(MessageID::JoinRequest), 1);
    EXPECT_EQ(JsonHelper::getInt(lastMessage(MessageID::JoinRequest), "city_id", 0), 4);
}

}  // namespace
}  // namespace tresk

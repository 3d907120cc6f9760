/*
 * Runs the presentation of a round's result against a fake table and checks its timing, scores,
 * sounds and payments. `present` wraps score lists in the JSON of a server push, hands the parsed
 * results to the layer and starts the show; the layer then reports to the fake, whose log gives
 * the order of events. Time passes only through the wait helpers, so the durations can be measured
 * in frames.
 */
#include "table_view/card_layer.h"

#include <gmock/gmock.h>

#include "client/sound_manager.h"
#include "client/user_data.h"
#include "engine/ui/text.h"
#include "table_view/card_result_node.h"
#include "table_view/score_box_node.h"
#include "tests/support/screen_test.h"

namespace tresk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kBet = 1000;

/// Stands in for the table scene and its heads-up layer, and notes what they are told.
class FakeTable final : public ResultScene, public ResultHud {
public:
    void onCompareDone() override { log.push_back("compared"); }
    void onCardLayerEffectComplete() override { log.push_back("complete"); }
    // The tests set these three answers through the public flags below, before the show asks for
    // them.
    bool isJackpot() const override { return jackpot; }
    bool isWinConsecutiveFound() const override { return streakFound; }
    bool isResetJackpot() const override { return streakReset; }
    void updateRoundJackpot() override { log.push_back("round"); }
    void updateUserRank1() override { log.push_back("crown"); }
    void resetJackpot() override { log.push_back("streak reset"); }
    void onAllRoundCompleted() override { log.push_back("series over"); }

    void updateMoney() override { log.push_back("gold"); }
    void updateMoney(int position) override { log.push_back(fmt::format("gold {}", position)); }
    void updateLevel() override { log.push_back("level"); }
    void showEffectJackpotEndRound() override { log.push_back("pot to centre"); }
    // From here on the layer's calls have no effect and its questions get empty answers, which is
    // enough for these tests.
    void showJackpotRound(bool) override {}
    void setRoundJackpot(double, int) override {}
    void setRoundJackpotUser(SlotInfo*) override {}
    void setRoundJackpotWinConsecutive(int) override {}
    void runJackpotBackgroundAnimation(bool) override {}
    void speedUpJackpotBackgroundAnimation(bool) override {}
    Vec2 getPositionTextMoneyOnScreen(int) const override { return {}; }
    Vec2 getPositionJackpotOnScreen() const override { return {}; }
    Vec2 getPositionJackpotMoneyOnScreen() const override { return {}; }
    Vec2 getWinConsecutiveIconPosition(int) const override { return {}; }
    // Returned by reference, so the empty list has to be a member.
    const std::vector<Vec2>& getListWinConsecutivePosition() const override { return crownStarts_; }
    Node* getLayoutStartRound() const override { return nullptr; }
    Node* getLayoutWinConsecutiveTemplate() const override { return nullptr; }

    std::vector<std::string> log;
    bool jackpot = false;
    bool streakFound = false;
    bool streakReset = false;

private:
    std::vector<Vec2> crownStarts_;
};

class CardLayer : public ScreenTest {
protected:
    CardLayer() {
        // One object plays both roles, so the reports of scene and heads-up layer land in a single
        // log in the order they were made.
        layer = scene().addChild(create<GPTRCardLayer>(table, table));
        layer->initLayout(director().getWinSize(), {}, {});
        layer->setBetMoney(kBet);
        // Slot index and display position are the same here, and every seat starts with 5000.
        for (int seat = 0; seat < kDisplayPositionCount; ++seat) {
            SlotInfo slot;
            slot.setSlotIdx(seat);
            slot.setMoney(5000);
            SlotManager::getInstance().addSlot(slot);
        }
    }

    /// Each entry is the player's score list against one bot.
    void present(const std::vector<std::string>& scoreLists) {
        std::string bots;
        for (const std::string& scores : scoreLists) {
            // Puts a comma before each entry but the first.
            bots += fmt::format(R"({}{{"results": {}, "special": -1}})", bots.empty() ? "" : ",", scores);
        }
        const std::string push = R"({"hand_player": [[], [6,1,0]], "list_bot_data": [)" + bots + "]}";
        // Cleared before the show starts, so the log holds the reports of this show alone.
        table.log.clear();
        layer->setResult(takeMatchResults(JsonHelper::parseStringToJson(push), kBet));
        layer->showResult();
    }

    /// Returns the seconds that it took.
    float waitForReport(const std::string& report) {
        float seconds = 0;
        // Goes frame by frame and gives up after 60 seconds, so a missing report makes a check
        // fail instead of hanging. If the report is already in the log, the result is 0.
        for (; std::ranges::count(table.log, report) == 0 && seconds < 60; seconds += kFrame) frames();
        return seconds;
    }

    ScoreBoxNode& box() { return *layer->find<ScoreBoxNode>("ScoreBox0"); }
    Node& strip() { return *layer->find("Hand0")->find("Strip"); }

    std::vector<std::string> moneyBoxTexts() {
        std::vector<std::string> texts;
        // Money boxes are looked for directly under the scene, not under the layer. Each shows its
        // positive or its negative side, and only visible sides count.
        for (const RefPtr<Node>& child : scene().getChildren()) {
            if (child->getName() != "MoneyBox") continue;
            for (const char* side : {"Positive", "Negative"}) {
                if (child->find(side)->isVisible())
                    texts.push_back(child->find(side)->find<Text>("TextMoney")->getText());
            }
        }
        return texts;
    }

    FakeTable table;
    GPTRCardLayer* layer = nullptr;
};

TEST_F(CardLayer, ARowIsNamedThenJudgedThenCounted) {
    constexpr Color kGrey{77, 77, 77}, kGreen{85, 166, 24}, kRed{187, 53, 57};
    UserData::getInstance().setSoundEffect(true);
    // Row 0 wins 2 and row 1 loses 1, so the box stands at 2 - 1 = 1 once both have counted.
    present({"[2,-1,1,1]"});
    wait(2.25f);
    EXPECT_EQ(strip().find<Text>("TextCategory")->getText(), text(TextId::FullHouse));
    // Grey means that the row has been named but not judged yet.
    EXPECT_EQ(strip().getColor(), kGrey);
    wait(0.4f);
    EXPECT_EQ(strip().getColor(), kGreen);
    EXPECT_TRUE(box().isVisible());
    EXPECT_FALSE(box().find("TextScoreWin")->isVisible()) << "the box is empty until the first row counts";

    // Empties the record, so the list below covers only the next 1.4 seconds: the end of row 0 and
    // all of row 1.
    speaker.takePlayedEffects();
    wait(1.4f);
    EXPECT_EQ(strip().getColor(), kRed);
    EXPECT_EQ(box().getCurrentScore(), 1);
    const auto& files = SoundManager::getMaps();
    EXPECT_THAT(speaker.takePlayedEffects(),
                ElementsAre(files.at(SoundEvent::Row1Won), files.at(SoundEvent::RowReveal),
                            files.at(SoundEvent::RowReveal), files.at(SoundEvent::Row2Lost)));
}

TEST_F(CardLayer, EachKindOfComparisonTakesItsTime) {
    // The first three numbers are the rows and the fourth multiplies their sum: (-1 - 2 - 1) * 2 =
    // -8. A lone number is the whole score. In these figures a row takes 2.2 * speed + 0.1
    // seconds, so 0.5 gives 1.2 and 0.2 gives 0.54. The finish is short only where the points come
    // to 0.
    const struct {
        std::string scores;
        float speed;
        int points;
        float comparing;
        float finishing;
    } cases[] = {
        {"[1,-1,1,1]", 0.5f, 1, 3 * 1.2f + 1.5f, 4.5f},
        {"[1,-1,1,1]", 0.13f, 1, 3 * 0.386f + 1.5f, 4.5f},
        {"[-1,-2,-1,2]", 0.5f, -8, 3 * 1.2f + 3.5f, 4.5f},
        {"[2,-1,-1,1]", 0.2f, 0, 3 * 0.54f + 1.5f, 1},
        {"[12]", 0.5f, 12, 2.5f, 4.5f},
    };
    for (const auto& [scores, speed, points, comparing, finishing] : cases) {
        SCOPED_TRACE(scores);
        GPTRCardResultNode::setSpeedRate(speed);
        layer->clear();
        present({scores});
        // For the first case this makes 2 + 5.1 + 0.5 = 7.6 seconds.
        EXPECT_NEAR(waitForReport("compared"), 2 + comparing + 0.5f, 0.2f);
        EXPECT_EQ(box().getCurrentScore(), points);
        // Counted from the "compared" report, because the clock went on from there.
        EXPECT_NEAR(waitForReport("complete"), finishing, 0.05f);
        // A few more frames give a repeated report the chance to show up in the log.
        frames(3);
        EXPECT_THAT(table.log, testing::UnorderedElementsAre("compared", "gold", "level", "complete"));
    }
}

TEST_F(CardLayer, AShowThatStartsAgainCountsOnce) {
    present({"[1,1,1,2]", "[1,-1,1,1]"});
    wait(6);
    // Starts over in the middle of the first show.
    layer->showResult();
    waitForReport("compared");
    // (1 + 1 + 1) * 2 = 6 against the first bot and 1 against the second make 7; anything kept
    // from the broken-off show would raise it.
    EXPECT_EQ(box().getCurrentScore(), 7);
    // Long enough for a leftover step of the first show to report a second time.
    wait(20);
    EXPECT_EQ(std::ranges::count(table.log, "complete"), 1);
}

TEST_F(CardLayer, TheStakesOfAllSeatsMeetInThePot) {
    // The second round must come to 600 again, which shows that the pot starts from nothing each
    // time.
    for (int round = 0; round < 2; ++round) {
        table.log.clear();
        for (const int position : {0, 2, 1}) layer->showGiveJackpotMoney(position, -200);
        EXPECT_THAT(moneyBoxTexts(), ElementsAre("200", "200", "200"));
        wait(2.5f);
        EXPECT_THAT(moneyBoxTexts(), ElementsAre("+600"));
        wait(1);
        EXPECT_THAT(moneyBoxTexts(), IsEmpty());
        EXPECT_THAT(table.log, ElementsAre("gold 0", "gold 2", "gold 1", "round"));
    }
}

TEST_F(CardLayer, APotIsPaidOnceToTheSeatThatWonIt) {
    table.jackpot = table.streakFound = true;
    present({"[-12]"});
    SlotInfo& winner = *SlotManager::getInstance().getSlotInfo(1);
    // Set after `present`, so that the payment starts from a known amount.
    winner.setMoney(5000);
    // `money` is the new balance, not the prize: 13,000 - 5,000 = 8,000 is what the box shows. The
    // entry for slot 9 leads to no report.
    layer->setJackpotInfo({{.slotIndex = 1, .orderIdx = 2, .money = 13'000}, {.slotIndex = 9}});

    waitForReport("pot to centre");
    wait(2.5f);
    EXPECT_THAT(moneyBoxTexts(), ElementsAre("+8.000"));
    EXPECT_EQ(winner.getMoney(), 13'000);
    waitForReport("complete");
    EXPECT_THAT(table.log, ElementsAre("compared", "gold", "level", "crown", "pot to centre", "gold 2", "level",
                                       "series over", "complete"));

    table.streakFound = false;
    table.streakReset = true;
    present({"[-12]"});
    waitForReport("complete");
    // `jackpot` is still set, but without a streak no pot is paid again: the crown and pot reports
    // are gone and the reset takes their place.
    EXPECT_THAT(table.log, ElementsAre("compared", "gold", "level", "streak reset", "complete"));
}

}  // namespace
}  // namespace tresk

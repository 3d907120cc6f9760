/*
 * Plays a hand from the deal to the results, arranging it by drag, by tap or with Auto, and
 * compares the rows on the screen with what reaches the server. SetUp flies to a table, waits for
 * the cards and keeps the dealt order, which the tests use as a legal arrangement to aim for. The
 * arranging tests end in expectDoneHandsInTheRows, which reads the rows, presses Done and looks at
 * the message sent. The last test leaves the cards alone and turns the pages of the rules.
 */
#include "rules/game_rule_helper.h"
#include "rules/scoring.h"
#include "table_scene/tutorial_view.h"
#include "tests/support/arranging_screen.h"
#include "tests/support/journey.h"

namespace tresk {
namespace {

class ArrangingJourney : public Journey {
protected:
    /// Longer than any flight of a card.
    static constexpr double kSettleSeconds = 0.4;

    // The order matters: the Deal message arrives first, the snapshot catches the cards in motion,
    // and the screen helper is built once the buttons are there, because it wraps a layer that
    // does not exist earlier.
    void SetUp() override {
        launchToLobby();
        flyTo("PanelRoom4");
        waitUntil([&] { return countMessages(MessageID::Deal) > 0; }, "the deal");
        wait(0.7);
        snapshot("dealing");
        waitFor("ButtonAutoVask");
        wait(kSettleSeconds);
        screen.emplace(*topmost<GPTRControlCardLayer>());
        dealt = handIn(MessageID::Deal);
    }

    // Serves both directions, since the server's deal and the player's request carry their cards
    // under the same key.
    CardList handIn(MessageID id) {
        const JsonValue message = lastMessage(id);
        return JsonHelper::toInts(JsonHelper::getValue(message, "hand_cards"));
    }

    /// Presses Done, and expects the server to score the very rows that lay on the screen.
    void expectDoneHandsInTheRows() {
        // Cards may still be in flight, and the rows must be read before the tap, which takes the
        // table off the screen.
        wait(kSettleSeconds);
        HandCombines rows;
        for (int row = 0; row < kRowCount; ++row)
            rows.push_back(GameRuleHelper::getHighestCombination(screen->row(row)));
        tap("ButtonDone");
        EXPECT_FALSE(isShown("ArrangedTable"));
        EXPECT_EQ(SvrHelper::getHandCombines(handIn(MessageID::SendCardsRequest)), rows);

        waitUntil([&] { return countMessages(MessageID::Results) > 0; }, "the results");
        // Counted again after the results, so a hand sent a second time in the meantime would fail
        // the test.
        EXPECT_EQ(countMessages(MessageID::SendCardsRequest), 1);
    }

    // Empty until SetUp has found the layer of cards to wrap.
    std::optional<ArrangingScreen> screen;
    /// The server deals a hand in a sound order.
    CardList dealt;
};

TEST_F(ArrangingJourney, ByDrag) {
    snapshot("hand");
    // Fills the slots from the last to the first, so the short row comes first. Done must stay
    // hidden before each drag, as at least one card is still missing.
    for (int slot = kHandSize - 1; slot >= 0; --slot) {
        EXPECT_FALSE(isShown("ButtonDone"));
        drag(screen->grip(dealt[slot]), screen->gripOver(slot));
        wait(0.2);
        if (slot == 6) snapshot("half");
    }
    expectDoneHandsInTheRows();
}

TEST_F(ArrangingJourney, ByTap) {
    tap("ButtonSort");
    wait(kSettleSeconds);
    // The cards were sorted and have moved, so they are found by id. A tap names no slot: the rows
    // fill in the order of the taps, which leaves the last dealt cards in the short row.
    for (const int id : dealt) {
        game().tap(screen->grip(id));
        wait(0.2);
    }
    EXPECT_EQ(screen->row(2), CardList(dealt.end() - kShortRowSize, dealt.end()));
    expectDoneHandsInTheRows();
}

TEST_F(ArrangingJourney, ByAuto) {
    tap("ButtonAutoVask");
    wait(kSettleSeconds);
    snapshot("auto");
    EXPECT_EQ(screen->row(0), CardList(dealt.begin(), dealt.begin() + kLongRowSize));
    EXPECT_EQ(screen->selectedRow(), -1);
    expectDoneHandsInTheRows();
}

TEST_F(ArrangingJourney, SwappingTheLongRowsFoulsTheHandAndSwappingBackMendsIt) {
    // Two taps exchange two cards. The second slot is the same column one row down, and the wait
    // lets the previous pair land before it is tapped over.
    const auto swapLongRows = [&] {
        for (int column = 0; column < kLongRowSize; ++column) {
            wait(kSettleSeconds);
            game().tap(screen->slot(column));
            game().tap(screen->slot(kLongRowSize + column));
        }
        wait(kSettleSeconds);
    };
    tap("ButtonAutoVask");
    swapLongRows();
    snapshot("foul");
    EXPECT_THAT(screen->marks(), testing::StartsWith("--"));
    EXPECT_FALSE(isShown("ButtonDone"));

    // The same exchanges once more put the cards back where Auto had laid them.
    swapLongRows();
    expectDoneHandsInTheRows();
}

TEST_F(ArrangingJourney, TheRulesShowWhatIsPaidAndTurnByArrowDotAndSwipe) {
    // Joins the labels without a separator, so a group is compared at once: "x2" and "x1" give
    // "x2x1".
    const auto ratesOf = [&](std::initializer_list<const char*> lines) {
        std::string rates;
        for (const char* line : lines) rates += textOf(std::string("LabelRate") + line);
        return rates;
    };
    // Checks the arrows, the dot and the title together. A title within 10 units of the centre
    // shows that the page has come to rest and not merely been chosen.
    const auto expectPage = [&](int page) {
        wait(0.7);
        EXPECT_EQ(isShown("ButtonMoveLeft"), page == 1);
        EXPECT_EQ(isShown("ButtonMoveRight"), page == 0);
        EXPECT_EQ(waitFor("DotCurrent").getParent()->getTag(), page);
        const Vec2 title = waitFor(page == 0 ? "LabelTitle" : "LabelSpecialTitle").getWorldPosition();
        EXPECT_NEAR(title.x, director().getWinSize().width / 2, 10);
    };

    tap("ButtonTutorial");
    expectPage(0);
    snapshot("rules");
    EXPECT_EQ(textOf("LabelOrder"), text(TextId::RulesOrder));
    EXPECT_EQ(ratesOf({"3ThreeOfAKind", "3Others"}), "x2x1");
    EXPECT_EQ(ratesOf({"2RoyalStraightFlush", "2StraightFlush", "2FourOfAKind", "2FullHouse", "2Others"}),
              "x8x6x5x2x1");
    EXPECT_EQ(ratesOf({"1RoyalStraightFlush", "1StraightFlush", "1FourOfAKind", "1Others"}), "x5x4x3x1");
    EXPECT_FALSE(canTap("ButtonAutoVask"));

    tap("ButtonMoveRight");
    expectPage(1);
    snapshot("specials");
    EXPECT_EQ(ratesOf({"DragonStraight", "ThreeFlush", "ThreeStraight", "SixPair"}), "x16x12x12x12");
    tap("PanelButton/Button");
    expectPage(0);
    // The finger moves 500 units to the left, which turns to the next page as the right arrow
    // does.
    drag({700, 320}, {200, 320});
    expectPage(1);

    // The table would answer the back key with a notice.
    back();
    wait(kSettleSeconds);
    EXPECT_EQ(topmost<TutorialView>(), nullptr);
    tap("ButtonTutorial");
    tap("ButtonClose");
    // Succeeds only if the rules are gone and the table below takes touches again.
    tap("ButtonAutoVask");
}

}  // namespace
}  // namespace tresk

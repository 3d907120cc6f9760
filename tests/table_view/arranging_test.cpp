/*
 * Plays whole arranging sessions by touch: cards are dealt, tapped or dragged into three rows,
 * judged, labelled, swapped, cleared and submitted. The helpers find cards and slots through
 * `screen` and let flights end before the checks. Row 0 is the bottom row with slots 0 to 4, row 1
 * the middle one with 5 to 9, and row 2 the top one with 10 to 12.
 */
#include "tests/table_view/arranging_test.h"

namespace tresk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kKings = "Kh Ks 9d 5c 2s";
const std::string kQueens = "Qh Qs 8d 4c 3s";
const std::string kLow = "Jd 7c 6h";
// Filled in this order the rows weaken from the bottom up, kings, queens, then a high card, so all
// three are right.
const std::string kHand = kKings + " " + kQueens + " " + kLow;

class Arranging : public ArrangingTest {
protected:
    // Expects the name of a single card; with several, the first one counts.
    static int id(const std::string& card) { return cards(card).front(); }

    void start(const std::string& hand = kHand) {
        deal(cards(hand));
        wait(0.75f);
    }

    void tapCards(const std::string& names) {
        for (const int card : cards(names)) tap(screen.grip(card));
    }

    /// Taps the cards into the rows in the order given.
    void arrange(const std::string& hand = kHand) {
        start(hand);
        for (const int card : cards(hand)) {
            // The place to touch is looked up anew for each card, because the remaining cards
            // close ranks whenever one leaves the hand.
            tap(screen.grip(card));
            wait(0.2f);
        }
    }

    void drag(const std::string& card, Vec2 to) {
        touchDown(screen.grip(id(card)));
        touchMove(to);
        // The card is held at the target for a moment before it is released there.
        wait(0.15f);
        touchUp(to);
        settle();
    }

    void press(std::string_view button) {
        tap(centerOf(button));
        settle();
    }
};

TEST_F(Arranging, DealsOnlyThirteenCardsAndSortsThemBothWays) {
    // Ten cards are not a full hand, so the layer takes none of them.
    layer.setCardOnHand(cards(kKings + " " + kQueens));
    EXPECT_THAT(screen.cards(), IsEmpty());

    deal(cards(kHand));
    // Two frames in, the cards are still face down and the button for automatic arranging is not
    // offered yet.
    frames(2);
    EXPECT_FALSE(screen.card(id("Kh")).isFaceUp());
    EXPECT_FALSE(layer.find("ButtonAutoVask")->isShown());
    settle();
    EXPECT_EQ(screen.hand(), cards("2s 3s 4c 5c 6h 7c 8d 9d Jd Qs Qh Ks Kh"));
    EXPECT_EQ(screen.card(id("2s")).getWorldPosition(), layer.getPositionDealCard().front().position);

    drag("9d", screen.gripOver(0));
    // Switches from sorting by rank to sorting by suit: spades, clubs, diamonds, hearts.
    press("ButtonSort");
    EXPECT_EQ(screen.hand(), cards("2s 3s Qs Ks 4c 5c 7c 8d Jd 6h Qh Kh"));
    EXPECT_EQ(screen.row(0), cards("9d"));
    press("ButtonClearRow1");
    // The cleared 9d returns to its place among the diamonds, so the chosen sorting also holds for
    // cards that come back.
    EXPECT_EQ(screen.hand(), cards("2s 3s Qs Ks 4c 5c 7c 8d 9d Jd 6h Qh Kh"));
    press("ButtonSort");
    EXPECT_EQ(screen.hand(), cards("2s 3s 4c 5c 6h 7c 8d 9d Jd Qs Qh Ks Kh"));
}

TEST_F(Arranging, TheLatestSelectionsFillTheSelectedRowAndTheSelectionMovesOn) {
    start();
    tapCards("2s Kh 7c");
    // Slot 11 belongs to row 2, which has room for three cards.
    tap(screen.slot(11));
    EXPECT_EQ(screen.selectedRow(), 2);
    tapCards("4c");
    settle();

    // Of the four selected cards the last three go into the row; 2s was the first and stays
    // selected in the hand.
    EXPECT_EQ(screen.row(2), cards("Kh 7c 4c"));
    EXPECT_EQ(screen.card(id("2s")).getState(), CardState::Selected);
    EXPECT_EQ(screen.selectedRow(), 0);

    // A swipe down drops the selection, even one that begins on a row.
    touchDown(screen.slot(7));
    touchUp(screen.slot(7) - Vec2{0, 101});
    EXPECT_EQ(screen.card(id("2s")).getState(), CardState::OnHand);
}

TEST_F(Arranging, AShortMoveIsATapAndAHoldPicksUp) {
    start();
    const Vec2 home = screen.card(id("7c")).getPosition();
    drag("7c", screen.grip(id("7c")) + Vec2{0, 29});
    // A move of 29 still counts as a tap, which selects the card and lifts it by 20.
    EXPECT_EQ(screen.card(id("7c")).getPosition(), (home + Vec2{0, 20}));

    const Vec2 finger = screen.grip(id("7c"));
    touchDown(finger);
    wait(0.25f);
    EXPECT_EQ(screen.card(id("7c")).getState(), CardState::PickedUp);
    touchUp(finger);
    settle();
    // Home is the place without the lift, so letting go has also ended the selection.
    EXPECT_NEAR((screen.card(id("7c")).getPosition() - home).length(), 0, 0.01);
}

TEST_F(Arranging, ADroppedCardSendsTheOneItDisplacesToWhereItCameFrom) {
    start();
    drag("Kh", screen.gripOver(0));
    drag("Qh", screen.gripOver(5));
    // 2s comes from the hand, so Kh, which it pushes out of slot 0, goes to the hand.
    drag("2s", screen.gripOver(0));
    EXPECT_THAT(screen.hand(), testing::Contains(id("Kh")));

    // Now 2s comes from slot 0, so Qh moves there from slot 5 and the two have changed places.
    drag("2s", screen.gripOver(5));
    EXPECT_EQ(screen.row(0), cards("Qh"));
    EXPECT_EQ(screen.row(1), cards("2s"));

    drag("Qh", {60, 60});
    // Qh is back in the hand. An empty row reads '.', and the row just above an empty one is
    // marked wrong.
    EXPECT_EQ(screen.marks(), ".-.");
    EXPECT_EQ(screen.selectedRow(), 0);
}

TEST_F(Arranging, MarksTheRowsThatAreOutOfOrder) {
    // The marks run from row 0 to row 2. With the queens below the kings, both of these rows are
    // wrong, while the top row is still weaker than the middle one and stays right.
    const std::pair<std::string, std::string> cases[] = {
        {kHand, "+++"},
        {kQueens + " " + kKings + " " + kLow, "--+"},
        {kKings + " Jd 8d 7c 4c 3s Qh Qs 6h", "+--"},
        // The top row is under the middle one by suit, but over the bottom one: the server calls that foul.
        {"As Kc Qs 9d 7c Ah Kh Qh 4c 2s Ad Kd Qd", "-+-"},
    };
    for (const auto& [hand, marks] : cases) {
        arrange(hand);
        EXPECT_EQ(screen.marks(), marks) << hand;
        EXPECT_EQ(screen.showsDone(), marks == "+++") << hand;
        EXPECT_EQ(layer.find("TextOrderHint")->isShown(), marks != "+++") << hand;
    }
}

TEST_F(Arranging, LabelsRowsDimsKickersAndSubmitsInCombinationOrder) {
    arrange("2h 9s 9d 9c 9h 3s Kh Ks 3d Kd 5c 5d 5h");
    EXPECT_EQ(screen.label(0), "Four of a kind / +3");
    EXPECT_EQ(screen.label(1), "Full house / +2");
    EXPECT_EQ(screen.label(2), "Three of a kind / +2");
    EXPECT_EQ(screen.card(id("2h")).getColor(), (Color{150, 150, 150}));
    EXPECT_EQ(screen.card(id("9s")).getColor(), kWhite);

    const Vec2 done = centerOf("ButtonDone");
    tap(done);
    tap(done);
    // Each row is sent with its combination first and its kickers last, and equal ranks go hearts,
    // diamonds, clubs, spades. The second tap finds the layer already hidden, so there is just one
    // submission.
    EXPECT_THAT(submitted, ElementsAre(cards("9h 9d 9c 9s 2h Kh Kd Ks 3d 3s 5h 5d 5c")));
    EXPECT_FALSE(layer.isVisible());
}

TEST_F(Arranging, ACardDraggedToAnotherRowsGapRelabelsBothRows) {
    start();
    drag("Kh", screen.gripOver(0));
    drag("Ks", screen.gripOver(1));
    EXPECT_EQ(screen.label(0), "Pair / +1");

    // Slot 5 is empty, so nothing is swapped; the pair splits and both rows drop to a high card.
    drag("Ks", screen.gripOver(5));
    EXPECT_EQ(screen.label(0), "High card / +1");
    EXPECT_EQ(screen.label(1), "High card / +1");
}

TEST_F(Arranging, TwoTapsSwapUnlessTheFirstCardIsUnmarkedInTime) {
    // Each entry happens after the second tap but before the swap is carried out, and has to call
    // it off.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"a touch on the table",
         [&] {
             tap({20, 620});
         }},
        {"the first card again", [&] { tapCards("Kh"); }},
        {"picking up the first card",
         [&] {
             // A shift of 35 is beyond the 29 that passed for a tap above, yet the card still
             // drops back into its own slot, so the row keeps its order.
             drag("Kh", screen.gripOver(0) + Vec2{35, 0});
         }},
        {"picking up the second card",
         [&] {
             drag("Qh", screen.gripOver(5) + Vec2{35, 0});
         }},
        {"a new hand", [&] { arrange(); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        arrange();
        tapCards("Kh Qh");
        interrupt();
        settle();
        EXPECT_EQ(screen.row(0), cards(kKings)) << name;
        // A card left turned would mean that its shaking went on after the swap was called off.
        EXPECT_EQ(screen.card(id("Qh")).getRotation(), 0) << name;
    }

    // With no interruption the same two taps exchange the cards, slot for slot.
    tapCards("Kh Qh");
    settle();
    EXPECT_EQ(screen.row(0), cards("Qh Ks 9d 5c 2s"));
    EXPECT_EQ(screen.row(1), cards("Kh Qs 8d 4c 3s"));
}

TEST_F(Arranging, ClearingARowSelectsItOrElseTheBottomRow) {
    arrange();
    press("ButtonClearRow3");
    EXPECT_EQ(screen.marks(), "++.");
    EXPECT_EQ(screen.label(2), "");
    EXPECT_EQ(screen.selectedRow(), 2);
    EXPECT_FALSE(screen.showsDone());

    press("ButtonClearRow1");
    press("ButtonClearRow2");
    // Rows 0 and 1 are both empty by now, and the bottom one is selected although the middle one
    // was cleared last.
    EXPECT_EQ(screen.selectedRow(), 0);
    EXPECT_EQ(screen.hand().size(), kHandSize);
}

TEST_F(Arranging, ClearingARowJudgesTheOthersAfresh) {
    const struct {
        std::string hand;
        const char* button;
        std::string marks;
    } cases[] = {
        {kHand, "ButtonClearRow1", ".-+"},
        {kHand, "ButtonClearRow2", "+.-"},
        // The top row was over the middle one; without it the middle row stands.
        {kKings + " Jd 8d 7c 4c 3s Qh Qs 6h", "ButtonClearRow3", "++."},
    };
    for (const auto& [hand, button, marks] : cases) {
        arrange(hand);
        press(button);
        EXPECT_EQ(screen.marks(), marks) << button;
        for (int row = 0; row < kRowCount; ++row) {
            const bool right = marks[row] == '+';
            Node& label = *layer.find("LayoutCardHandString" + std::to_string(row + 1));
            // An empty row, marked '.', shows neither background. The layouts are numbered from 1,
            // the rows from 0.
            EXPECT_EQ(label.find("BackgroundRight")->isShown(), right) << button << " row " << row;
            EXPECT_EQ(label.find("BackgroundWrong")->isShown(), marks[row] == '-') << button << " row " << row;
        }
    }
}

}  // namespace
}  // namespace tresk

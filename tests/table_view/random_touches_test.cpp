/*
 * Plays the arranging layer with random gestures and checks its rules after every touch and every
 * frame. Each gesture becomes a stroke of touch events; `send` delivers one, takes a submitted
 * hand if there is one and then tests what must hold even in mid-flight. After each burst the
 * cards settle and the stricter checks at rest follow. `dealt_` is the hand that everything is
 * compared with, so it changes only together with a new deal.
 */
#include <set>

#include "engine/input/input_dispatcher.h"
#include "rules/game_rule_helper.h"
#include "rules/scoring.h"
#include "tests/table_view/arranging_test.h"

namespace tresk {
namespace {

/// A player who taps, holds and drags at random, often several times within one frame, and never waits for a card.
class RandomTouches : public ArrangingTest, public testing::WithParamInterface<unsigned> {
protected:
    // Gives 0 to limit - 1, so the limit must be above 0.
    int below(int limit) { return static_cast<int>(random_() % limit); }

    void dealAnew() {
        // Few ranks make for close comparisons between the rows.
        dealt_ = GameRuleHelper::sortCards(randomCards(random_, kHandSize, below(2) ? kRankCount : 6));
        deal(dealt_);
    }

    void gesture() {
        // Of 100 gestures about 35 tap a card, 30 drag one to a slot, 7 drag one past a slot to
        // any point, 4 are strokes anywhere, 4 tap a slot and 20 press a button.
        const int kind = below(100);
        if (kind < 35) return stroke({onCard()});
        if (kind < 65) return stroke({onCard(), onSlot(), onSlot()});
        if (kind < 72) return stroke({onCard(), onSlot(), anywhere()});
        if (kind < 76) return stroke({anywhere(), anywhere()});
        if (kind < 80) return stroke({onSlot()});
        constexpr const char* kButtons[] = {"ButtonAutoVask",  "ButtonSort",      "ButtonSort", "ButtonClearRow1",
                                            "ButtonClearRow2", "ButtonClearRow3", "ButtonDone"};
        press(kButtons[below(std::size(kButtons))]);
    }

    void press(const char* button) { stroke({centerOf(button)}); }

    // Holds only once all flights are over, so `settle` has to come first.
    void checkAtRest() {
        std::size_t placed = 0;
        HandCombines rows;
        for (int row = 0; row < kRowCount; ++row) {
            const CardList ids = screen.row(row);
            placed += ids.size();
            rows.push_back(GameRuleHelper::getHighestCombination(ids));
            const std::string name =
                ids.empty() ? "" : GameRuleHelper::getCardHandAsString(GameRuleHelper::getCardHand(ids));
            // Compares the part before the points. A label without " /" is taken whole, because
            // `substr` accepts the `npos` that `find` then returns, and so an empty row matches
            // "".
            EXPECT_EQ(screen.label(row).substr(0, screen.label(row).find(" /")), name);
        }
        EXPECT_EQ(screen.showsDone(), placed == kHandSize && SvrHelper::isLegalHand(rows));
        checkHandAtRest();

        int shaking = 0;
        for (const Card* card : screen.cards()) {
            SCOPED_TRACE(card->getCardIndex());
            EXPECT_EQ(card->getState() == CardState::OnRow, screen.slotAt(card->getWorldPosition()) >= 0);
            EXPECT_TRUE(card->isFaceUp() && !card->isInAction());
            // Even in a full fan no neighbour may cover the spot where a card is gripped.
            EXPECT_TRUE(input().wouldReach(*card, screen.grip(card->getCardIndex())));
            EXPECT_NEAR(card->getScale(), 1, 0.001);
            EXPECT_EQ(card->getOpacity(), kOpaque);
            shaking += card->getRotation() != 0;
        }
        // One card may still be shaking, the one tapped first and waiting for a second.
        EXPECT_LE(shaking, 1);
    }

    int handsDone = 0;

private:
    Vec2 anywhere() { return {static_cast<float>(below(1138)), static_cast<float>(below(640))}; }
    Vec2 onSlot() { return screen.gripOver(below(kHandSize)); }
    Vec2 onCard() { return screen.grip(dealt_[below(kHandSize)]); }

    /// Now and then the system cancels the touch, or its end is lost.
    void stroke(const std::vector<Vec2>& path) {
        send(TouchPhase::Began, path.front());
        for (std::size_t i = 1; i < path.size(); ++i) send(TouchPhase::Moved, path[i]);
        const int ending = below(20);
        // One time in 20 the touch gets no end, and a new one begins while the layer still
        // believes in the old. Another one in 20 is cancelled.
        if (ending == 0) return stroke({anywhere()});
        send(ending == 1 ? TouchPhase::Cancelled : TouchPhase::Ended, path.back());
    }

    void send(TouchPhase phase, Vec2 point) {
        input().postTouch(phase, point);
        input().dispatch();
        // Comes before the checks, because a submission brings a new deal, and the cards would
        // otherwise be compared with the old hand.
        takeSubmission();
        checkAtAnyMoment();
        // Four of the twelve pauses are 0, so several touches often fall within one frame.
        constexpr int kPauses[] = {0, 0, 0, 0, 1, 1, 1, 2, 3, 5, 7, 14};
        for (int pause = kPauses[below(std::size(kPauses))]; pause > 0; --pause) {
            frames();
            checkAtAnyMoment();
        }
    }

    void takeSubmission() {
        if (submitted.empty()) return;
        // Looked at after every dispatch, so more than one hand here means that a single touch
        // submitted twice.
        EXPECT_EQ(submitted.size(), 1);
        EXPECT_EQ(GameRuleHelper::sortCards(submitted.front()), dealt_);
        EXPECT_TRUE(SvrHelper::isLegalHand(SvrHelper::getHandCombines(submitted.front())));
        submitted.clear();
        ++handsDone;
        dealAnew();
    }

    /// Goes by where the cards are bound, since they may be on their way.
    void checkAtAnyMoment() {
        CardList ids;
        std::array<CardList, kRowCount> rows;
        std::set<int> taken;
        int dragged = 0;
        for (Card* card : screen.cards()) {
            ids.push_back(card->getCardIndex());
            dragged += card->getState() == CardState::PickedUp;
            // While done is on offer, a card lifted off its row still counts as part of it, or the
            // rows would seem incomplete.
            const bool stillHeld = card->getState() == CardState::PickedUp && screen.showsDone();
            if (card->getState() != CardState::OnRow && !stillHeld) continue;
            const int slot = screen.slotAt(card->getParent()->convertToWorldSpace(card->getOnRowPropeties().position));
            // A failed ASSERT leaves only this function; the loop over the bursts stops by asking
            // `HasFailure`.
            ASSERT_GE(slot, 0);
            ASSERT_TRUE(taken.insert(slot).second) << "two cards in slot " << slot;
            // Slot 4 gives row 0, slot 5 row 1 and slot 11 row 2.
            rows[slot / kLongRowSize].push_back(card->getCardIndex());
        }
        // Both lists are sorted, so a lost, doubled or foreign card makes them differ.
        ASSERT_EQ(GameRuleHelper::sortCards(ids), dealt_);
        ASSERT_LE(dragged, 1);
        if (!screen.showsDone()) return;
        ASSERT_EQ(taken.size(), kHandSize);
        HandCombines combinations;
        for (const CardList& row : rows) combinations.push_back(GameRuleHelper::getHighestCombination(row));
        ASSERT_TRUE(SvrHelper::isLegalHand(combinations));
    }

    /// Sorted, evenly fanned about the centre, each card over its left neighbour and lifted only when selected.
    void checkHandAtRest() {
        const CardList hand = screen.hand();
        EXPECT_THAT(hand, testing::AnyOf(GameRuleHelper::sortCards(hand), GameRuleHelper::sortCardsBySuit(hand)));
        const std::vector<CardProperty> places = layer.getPositionDealCard();
        const Vec2 step = places[1].position - places[0].position;
        // A smaller hand starts further in by half the free places: with 9 of 13 cards it begins 2
        // steps from the left, with 12 half a step.
        Vec2 place = places[0].position + step * (static_cast<float>(kHandSize - hand.size()) / 2);
        for (const int id : hand) {
            const Card& card = screen.card(id);
            const Vec2 lift{0, card.getState() == CardState::Selected ? 20.f : 0.f};
            EXPECT_LT((card.getWorldPosition() - place - lift).length(), 0.1f) << "card " << id;
            EXPECT_EQ(card.getColor(), kWhite) << "card " << id;
            EXPECT_EQ(card.getRotation(), 0) << "card " << id;
            place += step;
        }
    }

    // Seeded by the test parameter, so a failing run can be repeated.
    std::mt19937 random_{GetParam()};
    CardList dealt_;
};

TEST_P(RandomTouches, NeverLoseACardOrOfferDoneForABadHand) {
    dealAnew();
    for (int burst = 0; burst < 150 && !HasFailure(); ++burst) {
        SCOPED_TRACE(burst);
        // Left to chance, the rows would seldom be full.
        if (burst % 3 == 0) press("ButtonAutoVask");
        for (int gestures = 1 + below(12); gestures > 0; --gestures) gesture();
        settle();
        checkAtRest();
        // Only the bursts that began with a filled table end with this button; it submits when the
        // gestures in between have left a legal hand.
        if (burst % 3 == 0) press("ButtonDone");
    }
    // Without a single finished hand the checks on submissions would never have run.
    EXPECT_GT(handsDone, 0);
}

// The end of the range is left out, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomTouches, testing::Range(1u, 7u));

}  // namespace
}  // namespace tresk

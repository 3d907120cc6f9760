/*
 * Plays the dealing animation on a real layer and checks when it finishes, how often its callbacks
 * fire and where the cards end up. Every deal resets the counters, sets the seats and starts the
 * animation; the tests then advance time and look at the layer's children.
 */
#include "table_scene/deal_card_layer.h"

#include "tests/support/screen_test.h"

namespace tresk {
namespace {

class Dealing : public ScreenTest {
protected:
    static constexpr Vec2 kDeck{569, 320};

    Dealing() {
        std::vector<CardProperty> places;
        // Thirteen places from x = 500 to 620, low enough at y = 80 to be told from the stack by
        // height.
        for (float x = 500; places.size() < 13; x += 10) places.push_back({.position = {x, 80}, .size = kCardSize});
        layer.setListDealCardPropertyOfMainUser(places);
        layer.setDealCardCallback(
            nullptr, [this] { ++ownCards; }, [this] { ++finished; });
    }

    /// The opponents all sit at one spot.
    void deal(int seats, float distance) {
        ownCards = finished = 0;
        layer.setListSlotPos(std::vector(seats, kDeck + Vec2{distance, 0}), 0);
        layer.playDealCardAnimation();
    }

    DealCardLayer& layer = *scene().addChild(DealCardLayer::createLayerForGame({1138, 640}, {}, {}, 0, kDeck, 0));
    int ownCards = 0;
    int finished = 0;
};

TEST_F(Dealing, TakesItsTimeFromTheSeatsAndLeavesThePlayersCardsFanned) {
    // The first part of the time goes with the number of seats, the second with the distance: 300
    // adds 0.3 s, 400 adds 0.6 s.
    const struct {
        int seats;
        float distance;
        float seconds;
    } cases[] = {{2, 300, 1.04f + 0.3f}, {4, 300, 1.3f + 0.3f}, {4, 400, 1.3f + 0.6f}};

    for (const auto& [seats, distance, seconds] : cases) {
        deal(seats, distance);
        wait(seconds - 0.05f);
        EXPECT_EQ(finished, 0);
        wait(0.1f);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(ownCards, 13);

        wait(0.2f);
        float x = 500;
        int inStack = 0;
        for (const auto& card : layer.getChildren()) {
            // Leaves out the invisible cards, so that the player's 13 and the undealt ones remain:
            // 52 - 13 * 2 = 26 for two seats, none for four.
            if (card->getOpacity() == 0) continue;
            if (card->getPosition().y > 100) {
                ++inStack;
                continue;
            }
            // Compares with the current x and moves it on by 10, so 13 cards in order end at 630.
            EXPECT_NEAR(card->getWorldBounds().center().x, std::exchange(x, x + 10), 0.01);
            EXPECT_NEAR(card->getWorldBounds().size.width, kCardSize.width, 0.01);
        }
        EXPECT_EQ(x, 630);
        EXPECT_EQ(inStack, 52 - 13 * seats);
    }
}

TEST_F(Dealing, AResetOrAnEmptyTableDealsNothingMore) {
    deal(4, 300);
    wait(0.6f);
    layer.reset();
    wait(2);
    EXPECT_EQ(finished, 0);
    for (const auto& card : layer.getChildren()) {
        EXPECT_LT((card->getPosition() - kDeck).length(), 20);
        EXPECT_EQ(card->getOpacity(), kOpaque);
        EXPECT_NEAR(card->getWorldBounds().size.width, 75, 0.01);
    }

    deal(0, 0);
    wait(2);
    // Without seats not even the finishing callback fires.
    EXPECT_EQ(ownCards + finished, 0);
}

}  // namespace
}  // namespace tresk

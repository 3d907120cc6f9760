#include "rules/bot_choice.h"

#include <gtest/gtest.h>

#include "tests/rules/cards.h"
#include "tests/rules/plain_bot.h"

namespace tresk {
namespace {

/// Points in a narrow range tie often once they are cut to whole numbers, and some fall below the floor of -1.
BotStrategy randomStrategy(std::mt19937& random, float highest) {
    std::uniform_real_distribution<float> points(-3, highest);
    BotStrategy strategy;
    for (int bottom = 0; bottom < kRowCategoryCount; ++bottom) {
        for (int middle = 0; middle <= bottom; ++middle) {
            for (int top = 0; top <= middle; ++top) {
                strategy.setPoint({CardHand{bottom}, CardHand{middle}, CardHand{top}}, points(random));
            }
        }
    }
    return strategy;
}

/// With equal points every triple reaches the shortlist.
void expectPlainChoices(const CardList& hand, std::mt19937& random) {
    for (const BotStrategy& strategy : {BotStrategy(), randomStrategy(random, 1), randomStrategy(random, 4)}) {
        std::vector<CardList> choices;
        for (const AiInfoCompare& best : SvrHelper::getBestCandidates(hand, strategy)) choices.push_back(best.cards());
        ASSERT_EQ(choices, plainBotChoices(hand, strategy)) << testing::PrintToString(hand);
    }
}

TEST(BotChoice, MatchesThePlainSearchOnRandomHands) {
    std::mt19937 random(7);
    for (int i = 0; i < 2500 && !HasFailure(); ++i) expectPlainChoices(randomCards(random, kHandSize), random);
}

TEST(BotChoice, MatchesThePlainSearchOnRichHands) {
    std::mt19937 random(8);
    for (int i = 0; i < 500 && !HasFailure(); ++i) {
        const int suits = 2 + i % 3;
        expectPlainChoices(randomCards(random, kHandSize, 13 - suits - i % 5, suits), random);
    }
    for (const char* hand : {
             "Ah Ad Ac 9h 9d 9s 6h 6c 6s 2d 2c 2s Jh",  // four threes of a kind
             "Ah Ad Ac As 9h 9d 9c 9s 2h 2d 2c 2s Jh",  // three fours of a kind
             "As 2s 3s 4s 5s Ah 2h 3h 4h 5h 6h Kd Kc",  // five-high straight flushes, which are also listed as flushes
             "Ah Kh Qh Jh 9h 8h 7h 6h 4h 3h 2h 2s Ks",  // hundreds of flushes
         }) {
        expectPlainChoices(cards(hand), random);
    }
}

TEST(BotChoice, AnythingButThirteenCardsHasNoCandidates) {
    EXPECT_TRUE(SvrHelper::getBestCandidates(cards("Ah Ad Ac 9h 9d"), {}).empty());
}

}  // namespace
}  // namespace tresk

/*
 * Checks the bots' gold, avatars, names and play. Fake answers from javaSide stand in for remote
 * data, and the strategy read from them, or from the packaged data, steers how aiBotHand() splits
 * thirteen cards into rows. Several tests repeat random choices and look at the whole set of
 * outcomes; the last bot test measures the gain over the greedy arrangement in points.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "core/json.h"
#include "rules/bot_choice.h"
#include "rules/bot_hand.h"
#include "rules/deal.h"
#include "rules/game_rule_helper.h"
#include "rules/scoring.h"
#include "rules/svr_bot_helper.h"
#include "tests/rules/cards.h"
#include "tests/support/game_test.h"

namespace tresk {
namespace {

using namespace SvrHelper;
using enum CardHand;
using Bots = GameTest;

const GameMatchBundle kTable{.bet = 1000};

// Gold is a whole multiple of the stake: 200 to 500 times the bet, or 300 to 1000 times the fee at
// a jackpot table, where the bet of 1 plays no part. For a bet of 1e14 even the factor 200 would
// give 2e16, so the fifteen-digit cap applies.
TEST_F(Bots, HaveGoldInProportionToTheBetOrTheFee) {
    for (const SvrBotData& bot : SvrBotHelper::getBotInfo(200, kTable, {})) {
        EXPECT_TRUE(bot.money >= 200'000 && bot.money <= 500'000 && std::fmod(bot.money, 1000) == 0) << bot.money;
    }
    for (const SvrBotData& bot :
         SvrBotHelper::getBotInfo(200, {.bet = 1, .isJackpot = true, .jackpotFee = 50'000}, {})) {
        EXPECT_TRUE(bot.money >= 15e6 && bot.money <= 50e6 && std::fmod(bot.money, 50'000) == 0) << bot.money;
    }
    EXPECT_EQ(SvrBotHelper::changeBot({.bet = 1e14}, {}).money, 999'999'999'999'999);
    EXPECT_TRUE(SvrBotHelper::getBotInfo(-1, kTable, {}).empty());
}

TEST_F(Bots, AvoidTheAvatarsAtTheTable) {
    for (int visit = 0; visit < 100; ++visit) {
        std::set<std::string> avatars{"BotAvatar/54.png"};
        for (const SvrBotData& bot : SvrBotHelper::getBotInfo(3, kTable, {"BotAvatar/54.png"}))
            avatars.insert(bot.avatar);
        // The set drops repeats, so four entries mean that the three bots differ from the avatar
        // already taken and from each other.
        ASSERT_EQ(avatars.size(), 4u);
    }
}

// Entries that are not strings are passed over, which leaves "Ba" and "Tư" in the first case. Its
// one usable avatar is handed out although it is taken. A list with nothing usable falls back to a
// default on its own, so "Ba" can still be joined with "Lạ".
TEST_F(Bots, RemoteListsOfTheWrongShapeAreSkippedEntryByEntry) {
    const struct {
        std::string data;
        std::string name;
        std::string avatar;
    } cases[] = {
        {R"({"list_name":[1,"Ba",null],"list_nick_name":[[],"Tư"],"list_avata":[{},"taken.png"]})", "Ba Tư",
         "taken.png"},
        {R"({"list_name":["Ba"],"list_nick_name":7,"list_avata":[]})", "Ba Lạ", "BotAvatar/1.png"},
        {"[1,2]", "Khách Lạ", "BotAvatar/1.png"},
        {"{", "Khách Lạ", "BotAvatar/1.png"},
    };
    for (const auto& [data, name, avatar] : cases) {
        restartGame();
        javaSide.answers["function_list_bot_data"] = data;
        const SvrBotData bot = SvrBotHelper::changeBot(kTable, {"taken.png"});
        EXPECT_EQ(bot.name, name) << data;
        EXPECT_EQ(bot.avatar, avatar) << data;
    }
}

TEST_F(Bots, RemoteStrategyKeepsTheLastSoundRowOfEachTriple) {
    javaSide.answers["function_bot_strategy_data"] = std::string(R"([
        {"bottom":6,"middle":5,"top":0,"point":2.5}, {"bottom":6,"middle":5,"top":0,"point":4}, 7, null,
        {"bottom":3,"middle":1,"point":9}, {"bottom":2147483647,"middle":-9,"top":1,"point":9},
        {"bottom":1,"middle":1,"top":1,"point":1e300}])");
    const BotStrategy& strategy = SvrBotHelper::getBotStrategyData();
    // Both of the first two rows are for this triple, and the later 4 replaces the 2.5.
    EXPECT_EQ(strategy.point({FullHouse, Flush, HighCard}), 4);
    // The row for this triple has no top value, so it is dropped and the points stay at 0.
    EXPECT_EQ(strategy.point({ThreeOfAKind, OnePair, HighCard}), 0);
    // The expected arrangement has one pair in each row, aces, queens and sevens, which is the
    // 1/1/1 triple of the last remote row.
    EXPECT_EQ(aiBotHand(cards("Ah As Qh Qs 7c 7d 2c 3d 4h 8s 9c Td Kc")),
              cards("Ah As 4h 3d 2c  Qh Qs Td 9c 8s  7d 7c Kc"));
}

TEST_F(Bots, PickAtRandomBetweenEquallyGoodTriples) {
    const CardList hand = cards("Ah As Qh Qs 7c 7d 2c 3d 4h 8s 9c Td Kc");
    std::set<CardList> best;
    for (const AiInfoCompare& candidate : getBestCandidates(hand, {})) best.insert(candidate.cards());
    std::set<CardList> played;
    for (int i = 0; i < 100; ++i) played.insert(aiBotHand(hand, {}));
    EXPECT_GT(best.size(), 1u);
    // Equality demands two things: no play falls outside the candidates, and a hundred plays reach
    // each of them.
    EXPECT_EQ(played, best);
}

TEST_F(Bots, LeaveSixPairsSorted) {
    const CardList sorted = cards("Ah Qd Qc Th Ts 8d 8c 6d 6c 4h 4s 2h 2s");
    // sortCards() puts low cards first, so the bot has to turn the hand round into descending
    // order rather than pass it through.
    EXPECT_EQ(aiBotHand(GameRuleHelper::sortCards(sorted)), sorted);
}

TEST_F(Bots, ThePackagedDataIsComplete) {
    const JsonValue data = JsonHelper::getDocumentFromFilename("list_bot_data.json");
    const auto distinct = [&](std::string_view key) {
        // Going through a set means that repeated names do not count towards the minimum.
        const std::vector<std::string> list = JsonHelper::toStrings(JsonHelper::getValue(data, key));
        return std::set(list.begin(), list.end());
    };
    EXPECT_GE(distinct("list_name").size(), 60u);
    EXPECT_GE(distinct("list_nick_name").size(), 30u);
    EXPECT_EQ(distinct("list_avata").size(), 49u);

    for (int bottom = 0; bottom < kRowCategoryCount; ++bottom) {
        for (int middle = 0; middle <= bottom; ++middle) {
            // Three cards can make just a high card, a pair or three of a kind, categories 0, 1
            // and 3. Triples whose top category is above the middle one would be foul and need no
            // points.
            for (const int top : {0, 1, 3}) {
                const CategoryTriple triple{CardHand{bottom}, CardHand{middle}, CardHand{top}};
                EXPECT_TRUE(top > middle || SvrBotHelper::getBotStrategyData().point(triple) >= 1)
                    << bottom << middle << top;
            }
        }
    }
}

TEST_F(Bots, OutscoreTheGreedyArrangement) {
    constexpr int kDeals = 15'000;
    double gain = 0;
    for (int i = 0; i < kDeals; ++i) {
        const Deal deal = simpleTreskDealCard(4);
        const HandCombines bot = getHandCombines(aiBotHand(deal[0]));
        const HandCombines greedy = getHandCombines(simpleBotHand(deal[0]));
        for (const int seat : {1, 2, 3}) {
            const HandCombines opponent = getHandCombines(simpleBotHand(deal[seat]));
            // Both arrangements of the same hand meet the same opponents, so the luck of the deal
            // largely cancels out and fewer deals are enough.
            gain += getPoints(compareHandCombineCards(bot, opponent)) -
                    getPoints(compareHandCombineCards(greedy, opponent));
        }
    }
    // Each deal gives three comparisons, so the gain is averaged over 45,000 of them.
    EXPECT_GE(gain / (3 * kDeals), 1.4);
}

using CategoryNames = GameTest;

TEST_F(CategoryNames, OnlyRowsHaveThem) {
    EXPECT_EQ(GameRuleHelper::getCardHandAsString(HighCard), text(TextId::HighCard));
    EXPECT_EQ(GameRuleHelper::getCardHandAsString(RoyalStraightFlush), text(TextId::RoyalStraightFlush));
    EXPECT_EQ(GameRuleHelper::getCardHandAsString(SixPairs), "");
    EXPECT_EQ(GameRuleHelper::getCardHandAsString(None), "");
}

}  // namespace
}  // namespace tresk

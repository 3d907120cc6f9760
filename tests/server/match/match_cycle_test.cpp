/*
 * Runs whole matches from joining to leaving and checks pushes, scores, gold and experience. A
 * test joins a table, takes the deal, sends a hand and reads the results. Bots send their hands
 * after some thinking time and the results start with the last hand, so waiting before or after
 * the player's hand gives a different order of pushes. Known hands, a seeded generator and fixed
 * multipliers make the payments exact. A dealt match is also saved, which is why the tests that
 * close and reopen the app look at the gold again afterwards.
 */
#include "core/encoded_storage.h"
#include "engine/platform/random.h"
#include "rules/game_rule_helper.h"
#include "server/services/svr_level.h"
#include "tests/server/match/match_test.h"

namespace tresk {
namespace {

using JsonHelper::getArray;
using JsonHelper::getDouble;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class MatchCycle : public MatchTest {
protected:
    /// Sits down with this many bots, at a multiplier of 1.5, and plays the deal of `seed` as dealt.
    const JsonValue& playSeededDeal(int bots, unsigned seed) {
        join({.cityId = bots, .bet = kBet, .botCount = bots, .multiplyBonuses = {{1.5f, 1}}});
        // Seeded after joining, so that nothing drawn while the table is set up can shift the
        // cards.
        random::generator().seed(seed);
        return finishWith(deal());
    }

    /// Closes the app, opens it again and lets the splash screen's request settle what is owed.
    void reopen() {
        restartGame();
        startServer();
        MessageSender::requestLoadSavedMatch();
        frames();
    }
};

TEST_F(MatchCycle, PushesComeInOrderAndTheLastHandStartsTheResults) {
    flyTo(1);
    const CardList hand = deal();
    EXPECT_THAT(takeIds(), ElementsAre(2, 2, 25, 102));
    EXPECT_EQ(lastText(MessageID::BotsSeated), R"({"message_id":2,"list_bot":[]})");
    MessageSender::requestSendCards(hand);
    // The bot is still thinking at 2.9 seconds and has sent its hand by 7.1; here its hand is the
    // last one.
    wait(2.9f);
    EXPECT_THAT(takeIds(), IsEmpty());
    wait(4.2f);
    EXPECT_THAT(takeIds(), ElementsAre(104, 105));

    const CardList next = deal();
    // After a minute the bot is ready, so now the player's hand is the last and brings the results
    // at once.
    wait(60);
    EXPECT_THAT(takeIds(), ElementsAre(2, 25, 102, 104));
    MessageSender::requestSendCards(next);
    frames();
    EXPECT_THAT(takeIds(), ElementsAre(105));
}

TEST_F(MatchCycle, TheGoldAddsUpOverAVisitToEveryOrdinaryCity) {
    for (const int city : {1, 2, 3}) {
        flyTo(city);
        // Played before the loop because the first comparison needs the bots' gold from earlier
        // results; with the 39 matches of the loop that makes 40.
        playWith(kFoul);
        for (int match = 1; match < 40; ++match) {
            const double playerBefore = gold();
            const double botsBefore = totalMoney(last(MessageID::Results), "list_bot_data");
            const JsonValue& results = playWith(kFoul);
            ASSERT_EQ(std::ssize(getArray(results, "list_bot_data")), city);

            // A foul loses 6 points to every bot, and a seat that plays against a foul sweeps nobody.
            const double multiplier = getDouble(last(MessageID::BonusMultiplier), "bonus_multi", 0);
            EXPECT_EQ(getDouble(results, "bonus_multi", -1), multiplier);
            EXPECT_EQ(intOf(results, "bonus_all_win_idx"), -1);
            // The multiplier applies to the player's gold alone. In city 3 at 1.5 the player would
            // pay 6 x 3 x 1.5 = 27 bets while the bots together gain 18.
            EXPECT_EQ(gold(), playerBefore - 6 * kBet * city * multiplier);
            EXPECT_EQ(moneyOf(results), gold());
            EXPECT_EQ(totalMoney(results, "list_bot_data"), botsBefore + 6 * kBet * city);
        }
        EXPECT_EQ(SvrUserProfile::getMatchCount(city), 40);
        EXPECT_EQ(ServerOffline::_matchCountPerOneTimeEnterRoom, 40);
        leave();
    }
}

TEST_F(MatchCycle, SeededDealsScoreRowByRowAndPayThePointsTimesTheBetAndTheMultiplier) {
    using Scores = std::vector<int>;
    const struct {
        int bots;
        // Three rows and a factor, which is 1 here and 2 when a bot loses all rows: 3, -1, -1 with
        // factor 1 is worth 1 point.
        std::vector<Scores> results;  ///< The player's against each bot.
        std::vector<double> botGold;
        double playerWins;
    } cases[] = {
        // Two straights beat two pairs in rows 0 and 1; an eight high loses to a pair of tens in row 2.
        {1, {{1, 1, -1, 1}}, {355'000}, 1 * kBet * 1.5},
        // Four kings take row 0, 3 points, from a flush and from four jacks.
        {2, {{3, -1, -1, 1}, {3, 1, -1, 1}}, {354'000, 341'000}, (1 + 3) * kBet * 1.5},
        {3, {{1, -1, -1, 1}, {1, -1, -1, 1}, {1, -1, -1, 1}}, {357'000, 342'000, 492'000}, -3 * kBet * 1.5},
    };
    for (const auto& [bots, scores, botGold, playerWins] : cases) {
        SCOPED_TRACE(bots);
        setGold(kGold);
        const JsonValue& results = playSeededDeal(bots, 7);
        std::vector<Scores> seen;
        std::vector<double> seenGold;
        for (const JsonValue& bot : getArray(results, "list_bot_data")) {
            seen.push_back(intsOf(bot, "results"));
            seenGold.push_back(moneyOf(bot));
        }
        EXPECT_EQ(seen, scores);
        EXPECT_EQ(seenGold, botGold);
        EXPECT_EQ(gold(), kGold + playerWins);
        EXPECT_EQ(moneyOf(results), gold());
        leave();
    }
}

TEST_F(MatchCycle, ThePlayerIsDealtASpecialInItsOrderAndAnyOtherHandGreedily) {
    join({.bet = kBet, .botCount = 1});
    int specials = 0;
    for (int i = 0; i < 600; ++i) {
        const CardList hand = deal();
        Combination dealt = hand;
        // A special is described as its category followed by the cards, so the category from the
        // push goes in front of the hand before the two are compared. Without a special it is -1.
        dealt.insert(dealt.begin(), intOf(last(MessageID::Deal), "special_combine"));
        const Combination special = GameRuleHelper::getSpecialTreskCombination(hand);
        if (special.empty()) {
            ASSERT_EQ(dealt.front(), -1);
            // Arranging the hand again must change nothing, as it was already dealt in the greedy
            // order.
            ASSERT_EQ(hand, GameRuleHelper::simpleCardOnHand(hand));
        } else {
            ASSERT_EQ(dealt, special);
            ++specials;
        }
    }
    EXPECT_GT(specials, 0);

    takeIds();
    wait(kLongestThinking);
    EXPECT_THAT(takeIds(), ElementsAre(104)) << "only the bot of the last deal is still thinking";
}

TEST_F(MatchCycle, TheResultsTellEachBotsRowsOrItsSpecial) {
    const struct {
        std::vector<int> cards;
        // A card id is four times the rank, counted from 0 for a two, plus the suit: 12, 8, 6, 1,
        // 48 are five, four, three, two, ace. The categories follow the rows: straight 4, two
        // pairs 2, one pair 1.
        std::vector<int> categories;
    } bots[] = {
        {{12, 8, 6, 1, 48, 46, 45, 29, 28, 7, 33, 32, 50}, {4, 2, 1}},  // 5-4-3-2-A, kings and nines, tens
        {{49, 44, 42, 36, 34, 14, 13, 19, 4, 2, 37, 31, 23}, {4, 1, 0}},
        {{27, 26, 24, 22, 21, 47, 39, 35, 11, 3, 17, 10, 0}, {6, 5, 0}},  // eights full, a heart flush, six high
    };
    const auto seated = getArray(playSeededDeal(3, 7), "list_bot_data");
    ASSERT_EQ(seated.size(), std::size(bots));
    for (std::size_t k = 0; k < seated.size(); ++k) {
        EXPECT_EQ(intsOf(seated[k], "hand_cards"), bots[k].cards);
        EXPECT_EQ(intsOf(seated[k], "list_combine"), bots[k].categories);
        EXPECT_EQ(intOf(seated[k], "hand_legal"), 1);
        EXPECT_EQ(intOf(seated[k], "special"), -1);
    }
    leave();

    join({.cityId = 3, .bet = kBet, .botCount = 3});
    int specials = 0;
    // Not every match has a special, so matches go on until three are seen or 400 are played.
    for (int match = 0; match < 400 && specials < 3; ++match) {
        for (const JsonValue& bot : getArray(playWith(kFoul), "list_bot_data")) {
            const std::vector<int> categories = intsOf(bot, "list_combine");
            ASSERT_THAT(intsOf(bot, "hand_cards"), SizeIs(kHandSize));
            // A lone category marks a special, which replaces the three of the rows.
            if (categories.size() == 1) {
                ++specials;
                EXPECT_GE(categories.front(), toInt(CardHand::SixPairs));
                EXPECT_EQ(intOf(bot, "special"), categories.front());
            } else {
                ASSERT_THAT(categories, SizeIs(3));
                EXPECT_EQ(intOf(bot, "special"), -1);
            }
            EXPECT_EQ(intOf(bot, "hand_legal"), 1);
            EXPECT_THAT(intsOf(bot, "results"), ElementsAre(-6)) << "a foul loses to every hand, specials too";
        }
    }
    EXPECT_GT(specials, 0);
}

TEST_F(MatchCycle, ASweepOfAFullTableIsDoubledAndThenMultiplied) {
    join({.cityId = 3, .bet = kBet, .botCount = 3, .multiplyBonuses = {{3, 1}}});
    const JsonValue& results = playWith(cards("Ah Kh Qh Jh Th  9s 9c 9d 9h 2s  8s 8c 8d"));
    EXPECT_EQ(intOf(results, "bonus_all_win_idx"), 0);
    EXPECT_EQ(getDouble(results, "bonus_all_win", 0), 2);
    // 5 + 5 + 2 make 12 points, and the factor 2 for beating the bot in all rows makes 24.
    EXPECT_THAT(intsOf(getArray(results, "list_bot_data")[0], "results"), ElementsAre(5, 5, 2, 2));
    EXPECT_EQ(JsonHelper::convertValueToString(JsonHelper::getValue(results, "hand_player")),
              "[[51,47,43,39,35,31,30,29,28,0,26,25,24],[9,7,3]]");
    // 24 points from each of 3 bots, doubled for the full table and tripled by the multiplier: 432
    // bets.
    EXPECT_EQ(gold(), kGold + 3 * 24 * kBet * 2 * 3);
}

TEST_F(MatchCycle, WinsGiveExperienceAndLossesAreMultipliedToo) {
    join({.bet = kBet, .botCount = 1, .multiplyBonuses = {{2, 1}}});
    const JsonValue& won = playWith(kDragon);
    EXPECT_EQ(SvrLevel::getLevelExp(SvrLevel::getLevel()).total + SvrLevel::getLevelExp(), 15);
    EXPECT_EQ(intOf(won, "level_exp"), SvrLevel::getLevelExp());
    EXPECT_EQ(intOf(won, "next_exp"), SvrLevel::getLevelExp(intOf(won, "level") + 1).need);
    EXPECT_EQ(ServerOffline::_winBetMultiple, 32);
    EXPECT_EQ(ServerOffline::_consecutiveWin, 1);

    playWith(kFoul);
    playWith(kFoul);
    // (16 - 6 - 6) x 2 leaves the player 8 bets ahead.
    EXPECT_EQ(gold(), kGold + (16 - 6 - 6) * kBet * 2);
    EXPECT_EQ(SvrLevel::getLevelExp(), intOf(won, "level_exp"));
    EXPECT_EQ(ServerOffline::_winBetMultiple, 0);
    EXPECT_EQ(ServerOffline::_consecutiveWin, 0);
    EXPECT_EQ(ServerOffline::_consecutiveLose, 2);
    EXPECT_EQ(SvrUserProfile::getCountWinMatchUser(), 1);
    EXPECT_EQ(SvrUserProfile::getCountLoseMatchUser(), 2);
}

TEST_F(MatchCycle, ExperienceCountsTheWholeBetsWonAfterTheMultiplier) {
    // The dragon wins 16 points from the bot, so these multipliers leave the player 5, 2.5, 1, 0.5 and 0 bets.
    const struct {
        float multiplier;
        int experience;
        float betsWon;
        int wins;
    } cases[] = {{0.3125f, 15, 5, 1}, {0.15625f, 6, 2, 1}, {0.0625f, 3, 1, 1}, {0.03125f, 0, 0, 1}, {0, 0, 0, 0}};
    const auto experience = [] { return SvrLevel::getLevelExp(SvrLevel::getLevel()).total + SvrLevel::getLevelExp(); };
    // Each whole bet won gives 3 experience, up to 15: 2.5 bets count as 2 and give 6, and the 32
    // bets of the test above gave 15 as well. Half a bet gives no experience but is still a win;
    // winning 0 is neither a win nor a loss and leaves the streak alone.
    for (const auto& [multiplier, gained, betsWon, wins] : cases) {
        SCOPED_TRACE(multiplier);
        join({.bet = kBet, .botCount = 1, .multiplyBonuses = {{multiplier, 1}}});
        const double goldBefore = gold();
        const int experienceBefore = experience();
        const int winsBefore = SvrUserProfile::getCountWinMatchUser();
        const int streakBefore = ServerOffline::_consecutiveWin;
        playWith(kDragon);
        EXPECT_EQ(gold(), goldBefore + 16 * kBet * multiplier);
        EXPECT_EQ(experience(), experienceBefore + gained);
        EXPECT_EQ(ServerOffline::_winBetMultiple, betsWon);
        EXPECT_EQ(SvrUserProfile::getCountWinMatchUser(), winsBefore + wins);
        EXPECT_EQ(ServerOffline::_consecutiveWin, streakBefore + wins);
        EXPECT_EQ(SvrUserProfile::getCountLoseMatchUser(), 0);
        leave();
    }
}

TEST_F(MatchCycle, OnlyABrokeBotIsReplaced) {
    join({.cityId = 2, .bet = kBet, .botCount = 2});
    std::vector<int> broke;
    for (int match = 0; match < 60 && broke.empty(); ++match) {
        const auto bots = getArray(playWith(kDragon), "list_bot_data");
        // This push belongs to the deal before the match, so a bot that goes broke in the match is
        // not replaced until the next deal.
        EXPECT_TRUE(getArray(last(MessageID::BotsSeated), "list_bot").empty());
        for (const int bot : {0, 1}) {
            if (moneyOf(bots[bot]) == 0) broke.push_back(bot);
        }
    }
    ASSERT_EQ(broke.size(), 1u);
    deal();
    const auto seated = getArray(last(MessageID::BotsSeated), "list_bot");
    ASSERT_EQ(seated.size(), 1u);
    EXPECT_EQ(intOf(seated[0], "index"), broke.front());
    EXPECT_GE(moneyOf(seated[0]), 200 * kBet);
}

TEST_F(MatchCycle, AHandThatIsNotThirteenCardIdsStartsNoResults) {
    flyTo(1);
    const CardList hand = deal();
    // With the bot ready, an accepted hand would start the results at once.
    wait(kLongestThinking);
    // Twelve ids come first, so these add nothing, an id just outside 0 to 51, one too large for a
    // signed 32-bit number, values that are not whole numbers, or a surplus card. The x followed
    // by 12 must be refused although leaving out the x would give thirteen ids.
    for (const std::string_view last : {"", ",52", ",-1", ",4000000000", ",12.5", ",null", R"(,"x",12)", ",12,13"}) {
        ClientManager::sendMessage(JsonHelper::parseStringToJson(
            fmt::format(R"({{"message_id":106,"hand_cards":[0,1,2,3,4,5,6,7,8,9,10,11{}]}})", last)));
    }
    ClientManager::sendMessage(Message(MessageID::SendCardsRequest));
    ClientManager::sendMessage(Message(MessageID::SendCardsRequest).add("hand_cards", 13));
    frames();
    EXPECT_EQ(count(MessageID::Results), 0);

    // The refused hands left the match open, so a proper one still counts.
    finishWith(hand);
    EXPECT_EQ(count(MessageID::Results), 1);
    playWith(CardList(kHandSize, 7));
    EXPECT_EQ(count(MessageID::Results), 2) << "one card thirteen times is scored, and does no harm";
}

TEST_F(MatchCycle, AHandSentBeforeTheFirstDealIsNotScored) {
    flyTo(1);
    MessageSender::requestReady();
    MessageSender::requestSendCards(kDragon);
    frames();
    EXPECT_THAT(takeIds(), IsEmpty());
    EXPECT_EQ(gold(), kGold);
}

TEST_F(MatchCycle, ALateReadyDoesNotReopenASettledMatch) {
    flyTo(1);
    playWith(kDragon);
    const double settled = gold();
    // Had the ready reopened the match, this hand would bring second results, leaving would cost
    // the bet and reopening would charge the saved match; the checks at the end cover all three.
    MessageSender::requestReady();
    finishWith(kDragon);
    leave();
    reopen();
    EXPECT_EQ(count(MessageID::Results), 1);
    EXPECT_EQ(gold(), settled);
}

TEST_F(MatchCycle, LeavingCostsTheBetOnlyDuringAMatchAndSilencesTheTable) {
    flyTo(3);
    leave();
    EXPECT_EQ(gold(), kGold);

    flyTo(3);
    deal();
    takeIds();
    MessageSender::requestSendCards(kDragon);
    leave();
    // The second leave must not charge again, and the hand already sent must not bring results.
    leave();
    MessageSender::requestStartGame();
    wait(kLongestThinking);
    EXPECT_THAT(takeIds(), ElementsAre(101));
    EXPECT_EQ(gold(), kGold - kBet);

    reopen();
    // One bet went for leaving and three more for the saved match, four in all.
    EXPECT_EQ(gold(), kGold - 4 * kBet) << "the dealt match is still owed";
}

TEST_F(MatchCycle, AMatchAbandonedByClosingTheAppIsChargedOnce) {
    join({.cityId = 2, .bet = 5000, .botCount = 2, .multiplyBonuses = {{2, 1}}});
    deal();
    EXPECT_TRUE(store().getBool("has_saved_match", false));
    EXPECT_EQ(GameUtils::getStringForKeyUserDefault("saved_match_data"),
              R"({"match_data":{"city_id":2,"table_id":0,"bet":5000.0,"bonus_multi":2.0}})");
    reopen();
    reopen();
    // Three bets again, though here there are two bots and a multiplier of 2, so the charge
    // follows neither. The second reopening finds nothing left to pay.
    EXPECT_EQ(gold(), kGold - 3 * 5000);
}

TEST_F(MatchCycle, AVisitEndsWhenThePlayerHasLessThanAThousand) {
    flyTo(1);
    setGold(1000);
    playWith(kFoul);
    // A balance of exactly 1000 may still play, and the loss stops at what the player has.
    EXPECT_EQ(gold(), 0);
    setGold(999);
    takeIds();
    MessageSender::requestStartGame();
    wait(1);
    // At 999 the start brings 101, the push that also follows leaving, and no bet is charged.
    EXPECT_THAT(takeIds(), ElementsAre(101));
    EXPECT_EQ(gold(), 999);
}

TEST_F(MatchCycle, JoiningAgainWithoutLeavingBeginsAFreshVisit) {
    flyTo(3);
    deal();
    flyTo(1);
    playWith(kDragon);
    // The one 104 comes from the single bot of city 1; the three bots dealt in before add nothing.
    EXPECT_THAT(takeIds(), ElementsAre(2, 2, 25, 102, 104, 105));
}

}  // namespace
}  // namespace tresk

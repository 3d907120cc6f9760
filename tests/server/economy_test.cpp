/*
 * Holds the shipped bets, fees, prices, ladders, letters and reminders to a set of rules, partly
 * through the server's requests and partly by reading the tables directly. Many expected values
 * are relations, such as rising order or a fee of twice the bet, so new figures pass as long as
 * the relations hold. Where a table is cut into brackets by balance, the two edges of a bracket
 * stand for everything inside it. Some tests depend on the order of requests, because a request
 * can change the server's state.
 */
#include <algorithm>
#include <functional>

#include "core/money.h"
#include "server/server_offline.h"
#include "server/services/ladder_records.h"
#include "server/services/svr_jackpot.h"
#include "server/services/svr_shop.h"
#include "server/services/svr_user_profile.h"
#include "tests/server/server_test.h"

namespace tresk {
namespace {

using namespace testing;
using namespace JsonHelper;

/// The data files that come with the game.
class Economy : public ServerTest {
protected:
    /// Both ends of every bracket of the bets and of the fees; between them nothing changes.
    static std::vector<double> tellingBalances(int city) {
        std::vector<double> balances{kLeastMoneyToPlay, kMaxMoney};
        for (const BracketTable* table : {&s_betRange, &s_jackpotRequire.requireData}) {
            for (const auto& [least, amounts] : bracketsFor(*table, kStandardRule, city)) {
                // A bracket that starts at 5000 adds 4999, the last whole balance of the one
                // below, and 5000, its own first. One that starts at or below the least playable
                // balance adds nothing, since that balance is already in the list.
                if (least > kLeastMoneyToPlay) balances.insert(balances.end(), {least - 1, least});
            }
        }
        return balances;
    }

    // The search stops at the first neighbours where the left is not less than the right, so 1, 2,
    // 2 fails on the equal pair. An empty list or a single item passes.
    static bool risesStrictly(const auto& items, auto member) {
        return std::ranges::adjacent_find(items, std::greater_equal(), member) == items.end();
    }

    // Each text is itself a JSON object keyed by language. An empty list passes unchecked, so
    // callers first pin down which entries there are.
    static void expectBothLanguages(const Texts& texts) {
        for (const std::string& json : texts) {
            EXPECT_NE(getString(parseStringToJson(json), "VIETNAMESE"), "") << json;
            EXPECT_NE(getString(parseStringToJson(json), "ENGLISH"), "") << json;
        }
    }
};

TEST_F(Economy, EveryBalanceIsOfferedBetsThatTheServerAcceptsInEveryCity) {
    setRemote("function_jackpot_require_money_minimum", 0.0);
    restart();
    for (int city = 1; city <= kJackpotCity; ++city) {
        ASSERT_THAT(s_betRange[kStandardRule], Contains(testing::Key(city)));
        for (const double balance : tellingBalances(city)) {
            SCOPED_TRACE(fmt::format("city {} with {}", city, balance));
            setGold(balance);
            const std::vector<double>& bets = amountsFor(bracketsFor(s_betRange, kStandardRule, city), balance);
            ASSERT_THAT(bets, SizeIs(AllOf(Ge(2), Le(5))));
            EXPECT_TRUE(risesStrictly(bets, std::identity()));
            EXPECT_LE(bets.back() * 10, balance) << "one ordinary loss must not take everything";

            const std::vector<double>& fees = SvrJackpot::getMoneyRange(kStandardRule, balance);
            // Fees pair with bets by index in the jackpot city alone; fees[i] below relies on the
            // equal lengths.
            if (city == kJackpotCity) {
                ASSERT_EQ(fees.size(), bets.size());
            }
            for (std::size_t i = 0; i < bets.size(); ++i) {
                const auto flight = JsonObject().add("city_id", city).add("table_id", 1).add("bet", bets[i]);
                EXPECT_THAT(ask(JoinRequest, flight.toString()),
                            Has(JsonObject().add("result", 1).add("bet", bets[i])));
                if (city != kJackpotCity) continue;
                // Joining stores the fee of the chosen bet, so it can be compared only after the
                // request. A bet of 500 goes with a fee of 1000.
                EXPECT_EQ(s_jackpotRequire.jackpotFee, fees[i]);
                EXPECT_EQ(fees[i], 2 * bets[i]);
            }
        }
    }
}

TEST_F(Economy, EverythingCanBeBoughtInOrderAtRisingPrices) {
    lockCities();
    setGold(kMaxMoney);
    const std::vector<SvrCity> cities = SvrShop::getCities();
    const std::vector<SvrTable> tables = SvrShop::getTables();
    ASSERT_EQ(cities.size(), 4u);
    ASSERT_EQ(tables.size(), 9u);
    EXPECT_TRUE(risesStrictly(cities, &SvrCity::purchasePrice));
    EXPECT_TRUE(risesStrictly(tables, &SvrTable::purchasePrice));
    EXPECT_TRUE(risesStrictly(tables, &SvrTable::bonus));
    EXPECT_LT(tables.back().bonus, 1);

    for (const SvrCity& city : cities) EXPECT_EQ(city.botNum + 1, SvrUserProfile::getNumberPlayer(city.id));
    // The lobby has no panel for city 2, so no other city may depend on it.
    for (const int id : {4, 3, 2}) EXPECT_EQ(SvrShop::buyCity(id), PurchaseResult::Bought);
    for (int id = 2; id <= 9; ++id) EXPECT_EQ(SvrShop::buyTable(id), PurchaseResult::Bought);
}

TEST_F(Economy, MoneyRangesLeaveNoGap) {
    // A bound of -1 means open at either end: the first range must start with it and the last must
    // end with it, and in between each min has to equal the max before it.
    double bound = -1;
    for (const MoneyRangeDefine& range : s_moneyRangeName) {
        EXPECT_EQ(range.min, bound) << range.name;
        bound = range.max;
    }
    EXPECT_EQ(bound, -1);
    // A lone range from -1 to -1, or an empty table, would pass the chain above.
    EXPECT_GT(s_moneyRangeName.size(), 1u);
}

TEST_F(Economy, EveryLadderHasFiveRisingStepsAndALotteryThatAlwaysPays) {
    const JsonValue master = getDocumentFromFilename("video_reward_master_data.json");
    std::vector<LadderTier> tiers;
    for (const JsonValue& tier : elements(master)) tiers.push_back(LadderTier::read(tier));
    ASSERT_FALSE(tiers.empty());
    EXPECT_TRUE(risesStrictly(tiers, &LadderTier::level));

    // Added after the check on levels because the packaged tier is not part of their order; the
    // rules below hold for it too.
    tiers.push_back(LadderTier::read(getDocumentFromFilename("video_reward_data.json")));
    for (const LadderTier& tier : tiers) {
        SCOPED_TRACE(tier.level);
        EXPECT_EQ(tier.maxStep, 4);
        // Step rewards and lottery prizes form one rising run, so even the smallest prize beats
        // the fourth step.
        std::vector<double> amounts = tier.stepRewards;
        EXPECT_THAT(amounts, SizeIs(tier.maxStep));
        float weights = 0;
        for (const LadderTier::Prize& prize : tier.lottery) {
            amounts.push_back(prize.gold);
            weights += static_cast<float>(prize.chance);
        }
        EXPECT_TRUE(risesStrictly(amounts, std::identity()));
        // A sum below 1 would leave draws that pay nothing, as weights of 0.5 and 0.3 do for a
        // fifth of the draws.
        EXPECT_EQ(weights, 1.f);
    }
}

TEST_F(Economy, TheLettersAreInBothLanguagesAndNeverExpire) {
    passDays(365 * 50);
    const std::string mail = ask(MailboxRequest);
    ASSERT_THAT(column(mail, "mailbox_list", "mailbox_id"), ElementsAre("welcome", "how_to_play"));
    expectBothLanguages(column(mail, "mailbox_list", "mailbox_title"));
    expectBothLanguages(column(mail, "mailbox_list", "mailbox_content"));
    expectBothLanguages({column(mail, "mailbox_list", "mailbox_full_content").back()});
    // The claim needs the listing above, because a letter that was not listed yet is refused.
    ask(MailboxClaimRequest, R"({"mailbox_type":"reward","mailbox_id":"welcome"})");
    EXPECT_GT(gold(), 0);
}

TEST_F(Economy, EveryKindOfReminderHasATemplate) {
    setRemote("function_welcomeback_enable", true);
    setRemote("function_welcomeback_data", R"([{"data":[[3,1]]}])");
    ask(HourlyBonusRequest);
    ask(VideoRewardClaimRequest);
    const std::string reply = ask(LocalNotificationRequest);
    EXPECT_THAT(column(reply, "notifications", "name"),
                ElementsAre("time_bonus", "hourly_bonus", "daily_bonus", "welcome_back"));
    expectBothLanguages(column(reply, "notifications", "title"));
    expectBothLanguages(column(reply, "notifications", "message"));
}

TEST_F(Economy, OnlyAnExperiencedWinnerIsAskedForARatingAndThreeTimesAtMost) {
    const auto asksAtTable = [&] {
        return numberIn(ask(RatingCheckRequest, R"({"rating_open_at":2})"), "result") == 1;
    };
    ServerOffline::_consecutiveWin = 5;
    EXPECT_FALSE(asksAtTable());
    SvrUserProfile::addMatchCount(1, 50);
    // Weeks 0, 1 and 2 each ask once and refuse a second time; weeks 3 and 4 stay silent because
    // the three requests are used up.
    for (int week = 0; week < 5; ++week) {
        EXPECT_EQ(asksAtTable(), week < 3);
        EXPECT_FALSE(asksAtTable());
        passDays(7);
    }
}

}  // namespace
}  // namespace tresk

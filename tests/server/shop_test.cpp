/*
 * Checks the server's shop, ticket, jackpot and abandoned-match rules by sending it JSON requests
 * and matching the replies. Gold, saved texts and remote values are arranged first, then a request
 * is asked, and the reply is compared together with the gold or saved state left behind. Remote
 * values are followed by restart(), because the server reads some of them only at its start.
 * Purchases are looked at again after a restart to show that they were saved.
 */
#include "server/match/saved_match.h"
#include "server/services/svr_jackpot.h"
#include "server/services/svr_shop.h"
#include "tests/server/server_test.h"

namespace tresk {
namespace {

using namespace testing;

// Each status list comes from a new profile request, so it shows the server's present state. An
// empty status means that the reply had no such member.
class Shop : public ServerTest {
protected:
    std::string buyCity(int id) { return ask(BuyCityRequest, JsonObject().add("city_id", id).toString()); }
    std::string buyTable(int id) { return ask(BuyTableRequest, JsonObject().add("table_id", id).toString()); }
    Texts cityStatuses() { return column(ask(UserProfileRequest), "list_cities", "city_status"); }
    Texts tableStatuses() { return column(ask(UserProfileRequest), "list_tables", "table_status"); }
};

TEST_F(Shop, CitiesOpenOneAfterAnotherAndArePaidOnce) {
    EXPECT_THAT(cityStatuses(), ElementsAre("1", "1", "1", "1"));
    // With the free opening undone only city 1 is owned. City 2 is refused with -3 while its
    // status is -1, whereas city 3, at 0, can be bought.
    lockCities();
    EXPECT_THAT(cityStatuses(), ElementsAre("1", "-1", "0", "0"));
    EXPECT_THAT(buyCity(2), Has(R"({"result":-3})"));

    // One gold short gives -1 and a reply without lists. The exact price is enough and leaves 0.
    const int price = SvrShop::getCityByID(3).purchasePrice;
    setGold(price - 1);
    EXPECT_THAT(buyCity(3), Has(R"({"result":-1,"list_cities":null,"list_tables":null})"));
    setGold(price);
    EXPECT_THAT(buyCity(3), Has(R"({"result":1,"city_id":3,"list_cities":[1,2,3,4],"money":0.0})"));
    // The two refused purchases before must not be logged as spending.
    EXPECT_EQ(javaSide.callsTo("logSpendMoney").size(), 1u);
    // Owning city 3 is what moves city 2 from -1 to 0.
    EXPECT_THAT(cityStatuses(), ElementsAre("1", "0", "1", "0"));

    // Gold is plentiful here, so the refusals come from the ids: 3 is owned already, and 0, -1 and
    // 5 lie outside the cities 1 to 4. None may cost anything.
    setGold(1e9);
    for (const int id : {3, 0, -1, 5}) EXPECT_THAT(buyCity(id), Has(R"({"result":-3,"money":1000000000.0})")) << id;
    restart();
    EXPECT_THAT(cityStatuses(), ElementsAre("1", "0", "1", "0"));

    // Opening all rooms adds the missing cities 2 and 4 behind the bought ones, hence the order 1,
    // 3, 2, 4. The second restart shows that they are not added twice.
    setRemote("function_unlock_all_room", true);
    restart();
    restart();
    EXPECT_EQ(GameUtils::getStringForKeyUserDefault("list_purchased_cities"), R"({"list_cities":[1,3,2,4]})");
}

TEST_F(Shop, ACityOnSaleStillNeedsItsCondition) {
    lockCities();
    // The saved list makes city 3 depend on city 2, which is locked, so the answer is -2. It is
    // written after lockCities() and no restart follows, so it has to count for a server that is
    // already running.
    GameUtils::setStringForKeyUserDefault("list_cities", R"({"list_cities":[{"id":3,"unlock_condition":[2]}]})");
    EXPECT_THAT(buyCity(3), Has(R"({"result":-2})"));
}

TEST_F(Shop, TablesAreOfferedInOrderAndPaidOnce) {
    // An empty status marks the one table on offer. The offer moves to table 3 once table 2 is
    // bought.
    EXPECT_THAT(tableStatuses(), ElementsAre("1", "", "-1", "-1", "-1", "-1", "-1", "-1", "-1"));
    EXPECT_THAT(buyTable(2), Has(R"({"result":-1,"list_tables":null})"));

    setGold(SvrShop::getTableByID(2).purchasePrice + 7);
    const std::string bought = buyTable(2);
    EXPECT_THAT(bought, Has(R"({"result":1,"table_id":2,"money":7.0})"));
    restart();
    EXPECT_THAT(tableStatuses(), ElementsAre("1", "1", "", "-1", "-1", "-1", "-1", "-1", "-1"));
    // The reply to the purchase must already carry the list that the profile gives after a
    // restart.
    EXPECT_EQ(column(bought, "list_tables", "table_status"), tableStatuses());
    for (const int id : {2, 0, -1, 10}) EXPECT_THAT(buyTable(id), Has(R"({"result":-3,"money":7.0})")) << id;
}

TEST_F(Shop, TicketsAndFlightsAreGrantedOrRefused) {
    // With 1500 gold a bet of 1500.9 is cut to 1500 and accepted, while 1501 and 0.5 are refused.
    // City 4 needs 10,000,000 gold: one less gives -1 and names the sum, the exact sum lets the
    // player in. Tables 2 and 5 are refused, as only table 1 is owned on a fresh install.
    const struct {
        double gold;
        MessageID request;
        const char* members;
        const char* expected;
    } cases[] = {
        {0, TicketRequest, R"({"city_id":1,"table_id":1})", R"({"result":1,"city_id":1,"min_bet":1.0,"max_bet":1.0})"},
        {3, TicketRequest, R"({"city_id":3,"table_id":1})", R"({"result":1,"max_bet":2.0,"require":null})"},
        {3, TicketRequest, R"({"city_id":4,"table_id":5})", R"({"result":0,"lucky_bonus":0.25})"},
        {3, TicketRequest, R"({"city_id":9,"table_id":1})", R"({"result":0,"city_id":0})"},
        {9'999'999, TicketRequest, R"({"city_id":4,"table_id":1})", R"({"result":-1,"require":10000000.0})"},
        {1500, JoinRequest, R"({"city_id":2,"table_id":1,"bet":1500.9})",
         R"({"result":1,"city_id":2,"table_id":1,"bet":1500.0,"bonus":1.0,"jackpot":false})"},
        {1500, JoinRequest, R"({"city_id":2,"table_id":1,"bet":1501})", R"({"result":0,"city_id":null})"},
        {1500, JoinRequest, R"({"city_id":2,"table_id":1,"bet":0.5})", R"({"result":0})"},
        {1500, JoinRequest, R"({"city_id":2,"table_id":1,"bet":-1e308})", R"({"result":0})"},
        {1500, JoinRequest, R"({"city_id":2,"table_id":2,"bet":100})", R"({"result":0})"},
        {9'999'999, JoinRequest, R"({"city_id":4,"table_id":1,"bet":100})",
         R"({"result":-1,"require":10000000.0,"jackpot":null})"},
        {10'000'000, JoinRequest, R"({"city_id":4,"table_id":1,"bet":100})", R"({"result":1,"jackpot":true})"},
    };
    for (const auto& [amount, request, members, expected] : cases) {
        setGold(amount);
        EXPECT_THAT(ask(request, members), Has(expected)) << members;
        // Neither a ticket nor joining takes gold, not even the bet.
        EXPECT_EQ(gold(), amount);
    }
    // City 2 accepted a bet at this table in the rows above, so the refusal comes from the lock.
    lockCities();
    EXPECT_THAT(ask(JoinRequest, R"({"city_id":2,"table_id":1,"bet":100})"), Has(R"({"result":0})"));
}

TEST_F(Shop, RemoteConfigurationSetsTheJackpotTerms) {
    setRemote("function_jackpot_enable", false);
    setRemote("function_jackpot_consecutive", 0);
    setRemote("function_jackpot_require_money_minimum", 500.0);
    restart();
    // Switching the jackpot off takes city 4 out of the list, yet its ticket still names the
    // remote minimum of 500.
    EXPECT_THAT(column(ask(UserProfileRequest), "list_cities", "city_id"), ElementsAre("1", "2", "3"));
    EXPECT_THAT(ask(TicketRequest, R"({"city_id":4,"table_id":1})"), Has(R"({"require":500.0})"));
    // A remote 0 is raised to 1.
    EXPECT_EQ(s_jackpotRequire.consecutive, 1);
}

TEST_F(Shop, TheFeeIsTheOneAtTheBetsPlaceAndBadRowsAreSkipped) {
    setRemote("function_bet_data", R"([7,{"cities":[{"city":1,"bet":[[0,[1]],[0,[2]]]},null,{"city":4,"bet":[
        [50,[3]], [100,[1000,5000,10000]], "row", [200], [300,[1,"two"]], [400,[-5]], [1000000,[10000,50000,100000]]]}]}])");
    setRemote("function_jackpot_require_data",
              R"([{"cities":[{"city":1,"bet":[0,[100,[11,12]],[null,[9]],[1000000,[21,22,23]]]}]}])");
    restart();
    // The stray 7 takes no place, so the object after it fills index 0. Of the rows for city 4
    // only those for 100 and 1,000,000 gold remain.
    EXPECT_THAT(s_betRange[0][4], ElementsAre(testing::Key(100), testing::Key(1'000'000)));

    // Gold picks the row of fees and the bet picks the place in it. With 2,000,000 gold, 50,000 is
    // the second bet and costs the second fee, 22; 60,000 counts as 50,000, and 5000, second in
    // the lower row, costs 22 too. Where no fee fits, the bet itself is the fee: 10,000 is third
    // in the row for 100 gold, which has two fees, 999 is below the bets, and 99 gold reaches no
    // row.
    const struct {
        double gold, bet, fee;
    } cases[] = {{2e6, 50'000, 22},   {2e6, 60'000, 22},         {2e6, 5000, 22}, {1e6, 100'000, 23},
                 {999'999, 1000, 11}, {999'999, 10'000, 10'000}, {2e6, 999, 999}, {99, 5000, 5000}};
    for (const auto& [amount, bet, fee] : cases) {
        EXPECT_EQ(SvrJackpot::getGiveJackpotMoney(kStandardRule, amount, bet), fee) << amount << ' ' << bet;
    }
    // Rule 1 has no rows, so the same bet that cost 22 above costs its full 50,000.
    EXPECT_EQ(SvrJackpot::getGiveJackpotMoney(1, 2e6, 50'000), 50'000);
}

TEST_F(Shop, AnAbandonedMatchIsChargedOnceAtTheNextStart) {
    const struct {
        int city;
        double gold, left;
    } cases[] = {{2, 50'000, 44'000}, {4, 50'000, 40'000}, {4, 4000, 0}};
    // City 2 charges three times the bet, 50,000 - 3 * 2000 = 44,000, and city 4 five times, which
    // leaves 40,000. A player with 4000 gold ends at 0, not below.
    for (const auto& [city, before, left] : cases) {
        setGold(before);
        saveMatch({.cityId = city, .bet = 2000});
        restart();
        EXPECT_THAT(ask(LoadSavedMatchRequest), Has(R"({"result":1})"));
        // The second request must find nothing left to charge.
        ask(LoadSavedMatchRequest);
        EXPECT_EQ(gold(), left);
    }
}

TEST_F(Shop, AMatchNoteThatCannotBeChargedIsClearedAllTheSame) {
    const struct {
        const char* note;
        double left;
    } cases[] = {
        {R"({"match_data":{"bet":2000}})", 44'000},  // without a city it counts as an ordinary room
        {R"({"match_data":{"city_id":4}})", 50'000},
        {R"({"match_data":{"bet":-2000,"city_id":2}})", 50'000},  // must not pay the player for leaving
        {"", 50'000},
    };
    for (const auto& [note, left] : cases) {
        setGold(50'000);
        // The note and its flag are written directly, so that texts which saveMatch() would not
        // produce reach the server.
        GameUtils::setStringForKeyUserDefault("saved_match_data", note);
        savedState.setBool("has_saved_match", true);
        EXPECT_THAT(ask(LoadSavedMatchRequest), Has(R"({"result":1})")) << note;
        EXPECT_EQ(gold(), left) << note;
        // The fallback is true, so the flag passes only if it is really stored as false.
        EXPECT_FALSE(savedState.getBool("has_saved_match", true));
        EXPECT_EQ(GameUtils::getStringForKeyUserDefault("saved_match_data"), "");
    }
}

}  // namespace
}  // namespace tresk

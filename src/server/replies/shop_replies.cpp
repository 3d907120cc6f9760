/*
 * Answers the purchases of cities and tables and builds the shop lists that the profile shows.
 * SvrShop decides each purchase; the handlers report its result and, when something was bought,
 * read the shop again for the reply. The two describe functions turn one entry into JSON, and
 * their callers choose which entries go out.
 */
#include "core/transport.h"
#include "server/replies/replies.h"
#include "server/services/svr_jackpot.h"
#include "server/services/svr_log.h"
#include "server/services/svr_shop.h"
#include "server/services/svr_user_profile.h"

namespace tresk::replies {
namespace {

JsonObject describe(const SvrCity& city) {
    JsonArray multipliers;
    // Only the multiplier of each bonus is passed on.
    for (const SvrMultiplyBonus& bonus : city.bonus) multipliers.add(bonus.multiplier);
    return JsonObject()
        .add("city_id", city.id)
        .add("city_status", city.status)
        .add("city_name", city.name)
        .add("city_price", city.purchasePrice)
        .add("bonus", multipliers)
        .add("condition_city", city.unlockCondition);
}

/// A table that is on offer goes without a status.
JsonObject describe(const SvrTable& table) {
    JsonObject object;
    object.add("table_id", table.id)
        .add("table_name", table.name)
        .add("table_price", table.purchasePrice)
        .add("bonus", table.bonus);
    // Owned is tested first, so a table once bought stays owned in the list even if its condition
    // is not met.
    if (table.status == ShopStatus::Owned) {
        object.add("table_status", ShopStatus::Owned);
    } else if (!SvrShop::isMeetTableCondition(table.id)) {
        object.add("table_status", ShopStatus::Locked);
    }
    return object;
}

// The tables here lack "condition_city", which addCatalogues adds for the profile.
JsonArray describeTables() {
    JsonArray tables;
    for (const SvrTable& table : SvrShop::getTables()) tables.add(describe(table));
    return tables;
}

}  // namespace

void addCatalogues(JsonObject& reply) {
    JsonArray cities;
    for (const SvrCity& city : SvrShop::getCities()) {
        // The jackpot city is listed only while the jackpot is enabled; the others are listed
        // whatever their status.
        if (city.id != kJackpotCity || s_jackpotRequire.enable) cities.add(describe(city));
    }
    JsonArray tables;
    for (const SvrTable& table : SvrShop::getTables()) {
        tables.add(describe(table).add("condition_city", table.unlockCondition));
    }
    reply.add("list_cities", cities).add("list_tables", tables);
}

void onRequestBuyNewCity(const JsonValue& request) {
    // A missing id becomes -1, which goes to the shop and back in the reply like any other.
    const int id = JsonHelper::getInt(request, "city_id", -1);
    const PurchaseResult result = SvrShop::buyCity(id);

    Message reply(MessageID::BuyCityReply);
    reply.add("result", result).add("city_id", id);
    if (result == PurchaseResult::Bought) {
        JsonArray cityIds;
        // In this reply "list_cities" holds bare ids, such as 1, 2, 3, and not the objects that
        // the profile sends under the same name.
        for (const SvrCity& city : SvrShop::getCities()) cityIds.add(city.id);
        reply.add("list_tables", describeTables()).add("list_cities", cityIds);
        SvrLog::logEarnSpendMoney();
    }
    // Read after the purchase, so the price is already off; a refusal carries the balance too.
    ServerManager::sendMessage(reply.add("money", SvrUserProfile::getMoney()));
}

void onRequestBuyNewTable(const JsonValue& request) {
    const int id = JsonHelper::getInt(request, "table_id", -1);
    const PurchaseResult result = SvrShop::buyTable(id);

    Message reply(MessageID::BuyTableReply);
    reply.add("result", result).add("table_id", id).add("money", SvrUserProfile::getMoney());
    // After a refusal neither the tables nor the log entry are needed, as nothing was bought.
    if (result == PurchaseResult::Bought) {
        reply.add("list_tables", describeTables());
        SvrLog::logEarnSpendMoney();
    }
    ServerManager::sendMessage(reply);
}

}  // namespace tresk::replies

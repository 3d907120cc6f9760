/*
 * Keeps the city and table shops as JSON in the store, with one Shelf for each kind that pairs a
 * working catalogue with a purchase list. Reads parse the stored text again on each call, and a
 * missing array is recreated first. Purchases pass through buy, which checks status, gold and
 * condition, then grants the item and takes the gold. Restocking wipes the statuses but not the
 * purchases, so a rebuild can restore ownership from the list; for cities, offerReachableCities
 * must follow to put reachable ones on sale again.
 */
#include "server/services/svr_shop.h"

#include <algorithm>

#include "core/encoded_storage.h"
#include "core/json_builder.h"
#include "server/services/svr_log.h"
#include "server/services/svr_user_profile.h"

namespace tresk::SvrShop {
namespace {

using namespace JsonHelper;

// The id that a new purchase list contains. It is also the table without a condition and the
// lowest answer of getLastedAlreadyBuyCity.
constexpr int kOwnedFromTheStart = 1;

bool contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// The stored side of one kind of goods: the working copy of its catalogue and the list of what was bought.
struct Shelf {
    std::string_view file;
    std::string_view key;  ///< Also the name of the array in the catalogue and in the purchase list.
    std::string_view purchasesKey;
    std::string_view reason;

    // Replaces the whole working copy, including the statuses set by earlier grants; rebuild puts
    // the owned ones back.
    void restock() const { save(key, getDocumentFromFilename(file)); }

    JsonValue catalogue() const {
        // Covers the first use as well as a stored text that lacks the array. The text is loaded
        // again below because restocking may have just replaced it.
        if (!getValue(load(key), key).IsArray()) restock();
        return load(key);
    }

    // Builds a new array from copies and saves the whole document, keeping its other members. An
    // id that is not in the catalogue changes no status.
    void setStatus(int id, ShopStatus status) const {
        const JsonValue before = catalogue();
        JsonArray items;
        for (const JsonValue& item : getArray(before, key)) {
            JsonObject copy(item);
            if (getInt(item, "id", 0) == id) copy.add("status", status);
            items.add(copy);
        }
        save(key, JsonObject(before).add(key, items));
    }

    void setPurchases(const std::vector<int>& ids) const { save(purchasesKey, JsonObject().add(key, ids)); }

    std::vector<int> purchases() const {
        // A missing list is stored as {1} before it is read, so the starting item is owned even if
        // initUserCities or initUserTables never ran.
        if (!getValue(load(purchasesKey), key).IsArray()) setPurchases({kOwnedFromTheStart});
        return toInts(getValue(load(purchasesKey), key));
    }

    // Updates both records of ownership: the status that the shop shows and the list that survives
    // a restock. Granting an owned id again adds no duplicate.
    void grant(int id) const {
        setStatus(id, ShopStatus::Owned);
        std::vector<int> ids = purchases();
        if (contains(ids, id)) return;
        ids.push_back(id);
        setPurchases(ids);
    }

    // Restocking has to come first, since it would erase the statuses set in the loop. A purchased
    // id that the new catalogue lacks stays in the list and marks nothing.
    void rebuild() const {
        restock();
        for (const int id : purchases()) setStatus(id, ShopStatus::Owned);
    }

    static JsonValue load(std::string_view storeKey) {
        return parseStringToJson(GameUtils::getStringForKeyUserDefault(storeKey));
    }

    static void save(std::string_view storeKey, const JsonValue& document) {
        GameUtils::setStringForKeyUserDefault(storeKey, convertDocumentToString(document));
    }
};

constexpr Shelf kCities{"list_cities.json", "list_cities", "list_purchased_cities", MoneyReason::kBuyCity};
constexpr Shelf kTables{"list_tables.json", "list_tables", "list_purchased_tables", MoneyReason::kBuyTable};

ShopItem readItem(const JsonValue& item) {
    return {.id = getInt(item, "id", 0),
            .purchasePrice = getInt(item, "purchase_price", 0),
            .status = readCode(item, "status", ShopStatus::ForSale),
            .name = getString(item, "name"),
            .unlockCondition = toInts(getValue(item, "unlock_condition"))};
}

SvrCity readCity(const JsonValue& item) {
    // The inner ShopItem fills the base class, and the value after it fills botNum.
    SvrCity city{readItem(item), getInt(item, "bot_num", 0)};
    for (const JsonValue& bonus : getArray(item, "bonus")) {
        city.bonus.push_back(
            {static_cast<float>(getDouble(bonus, "ratio", 0)), static_cast<float>(getDouble(bonus, "chance", 0))});
    }
    return city;
}

SvrTable readTable(const JsonValue& item) {
    return {readItem(item), getDouble(item, "bonus", 0)};
}

template <class Item>
std::vector<Item> readAll(const Shelf& shelf, Item (*read)(const JsonValue&)) {
    // Held in a local so that the document outlives the loop over its array.
    const JsonValue catalogue = shelf.catalogue();
    std::vector<Item> items;
    for (const JsonValue& item : getArray(catalogue, shelf.key)) items.push_back(read(item));
    return items;
}

// An unknown id gives a default record with id 0, by which buy recognises it.
template <class Item>
Item findById(const std::vector<Item>& items, int id) {
    const auto found = std::ranges::find(items, id, &Item::id);
    return found == items.end() ? Item() : *found;
}

// Looks at the purchase list, not at statuses. A locked city with unlock condition [1, 2] goes on
// sale once both ids are listed, and one with an empty condition goes on sale at once. One pass is
// enough, because putting a city on sale adds no purchase that could open another.
void offerReachableCities() {
    for (const SvrCity& city : getCities()) {
        if (city.status == ShopStatus::Locked && std::ranges::all_of(city.unlockCondition, isBuyCity)) {
            kCities.setStatus(city.id, ShopStatus::ForSale);
        }
    }
}

// The order of the checks decides which refusal is reported: a player who lacks both the gold and
// the condition gets NotEnoughGold. Nothing is written until all of them pass.
PurchaseResult buy(const Shelf& shelf, const ShopItem& item, bool conditionMet) {
    const bool unknown = item.id == 0;
    // The id needs its own test, because the default record for an unknown id has the status
    // ForSale and a price of 0.
    if (unknown || item.status != ShopStatus::ForSale) return PurchaseResult::NotForSale;
    if (SvrUserProfile::getMoney() < item.purchasePrice) return PurchaseResult::NotEnoughGold;
    if (!conditionMet) return PurchaseResult::ConditionNotMet;
    shelf.grant(item.id);
    SvrUserProfile::setMoney(shelf.reason, -static_cast<double>(item.purchasePrice));
    return PurchaseResult::Bought;
}

}  // namespace

void initCities() {
    kCities.restock();
}

void initTables() {
    kTables.restock();
}

// Resets only the purchase list; statuses in the working catalogue stay until it is restocked or
// rebuilt.
void initUserCities() {
    kCities.setPurchases({kOwnedFromTheStart});
}

void initUserTables() {
    kTables.setPurchases({kOwnedFromTheStart});
}

void updateRawCityData() {
    kCities.rebuild();
    offerReachableCities();
}

void updateRawTableData() {
    kTables.rebuild();
}

// Grants through the purchase list too, so the cities stay owned after a rebuild. No gold is
// taken.
void unlockAllCities() {
    for (const SvrCity& city : getCities()) kCities.grant(city.id);
}

std::vector<SvrCity> getCities() {
    return readAll(kCities, readCity);
}

std::vector<SvrTable> getTables() {
    return readAll(kTables, readTable);
}

SvrCity getCityByID(int id) {
    return findById(getCities(), id);
}

SvrTable getTableByID(int id) {
    return findById(getTables(), id);
}

bool isBuyCity(int id) {
    return contains(kCities.purchases(), id);
}

bool isBuyTable(int id) {
    return contains(kTables.purchases(), id);
}

// Table 4 needs table 3, table 1 needs nothing, and ids below 1 never qualify.
bool isMeetTableCondition(int id) {
    return id == kOwnedFromTheStart || (id > kOwnedFromTheStart && isBuyTable(id - 1));
}

int getLastedAlreadyBuyCity() {
    int highest = kOwnedFromTheStart;
    for (const int id : kCities.purchases()) highest = std::max(highest, id);
    return highest;
}

PurchaseResult buyCity(int id) {
    const SvrCity city = getCityByID(id);
    // Stricter than the test that puts a city on sale: the required city must be in the purchase
    // list and also be marked Owned in the catalogue. A listed id that the catalogue lacks fails,
    // as its default record is ForSale.
    const auto isOpen = [](int other) { return isBuyCity(other) && getCityByID(other).status == ShopStatus::Owned; };
    const PurchaseResult result = buy(kCities, city, std::ranges::all_of(city.unlockCondition, isOpen));
    // The new city may have been the last one that a locked city was waiting for.
    if (result == PurchaseResult::Bought) offerReachableCities();
    return result;
}

PurchaseResult buyTable(int id) {
    return buy(kTables, getTableByID(id), true);
}

}  // namespace tresk::SvrShop

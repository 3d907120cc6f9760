#pragma once

#include <string>
#include <vector>

#include "core/protocol.h"
#include "rules/match_records.h"

namespace tresk {

/// What cities and tables have in common.
struct ShopItem {
    int id = 0;
    int purchasePrice = 0;
    ShopStatus status = ShopStatus::ForSale;
    std::string name;
    std::vector<int> unlockCondition;  ///< City ids.
};

struct SvrCity : ShopItem {
    int botNum = 0;
    std::vector<SvrMultiplyBonus> bonus;
};

struct SvrTable : ShopItem {
    double bonus = 0;  ///< The chance of a lucky match.
};

/// The cities and tables on sale, and which of them the player owns. The store holds a working copy of each packaged
/// catalogue, with the statuses as they are now, and a list of the ids bought.
namespace SvrShop {

void initCities();
void initTables();
void initUserCities();
void initUserTables();
/// Rebuild a working copy from the packaged catalogue and the purchases, so that an update can change the prices.
void updateRawCityData();
void updateRawTableData();
void unlockAllCities();

std::vector<SvrCity> getCities();
std::vector<SvrTable> getTables();
/// An unknown id gives an empty record.
SvrCity getCityByID(int id);
SvrTable getTableByID(int id);

bool isBuyCity(int id);
bool isBuyTable(int id);
/// Tables are offered in order: each when the one before it is owned.
bool isMeetTableCondition(int id);
/// The highest id among the cities owned.
int getLastedAlreadyBuyCity();

/// A refused purchase changes nothing.
PurchaseResult buyCity(int id);
PurchaseResult buyTable(int id);

}  // namespace SvrShop
}  // namespace tresk

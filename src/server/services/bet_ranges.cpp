/*
 * Loads tables of amounts, nested by rule, city and least gold, from remotely configurable JSON
 * documents, and looks amounts up in them. Loading drops malformed pieces one by one, so the rest
 * of a document still counts. A lookup takes bracketsFor first and amountsFor on its result; both
 * return references into the table, or to a shared empty object on a miss, so a reference must not
 * be kept across a reload.
 */
#include "server/services/bet_ranges.h"

#include <algorithm>

#include "core/game_types.h"
#include "core/json.h"
#include "core/money.h"
#include "core/run_state.h"

namespace tresk {

BracketTable s_betRange;
std::vector<MoneyRangeDefine> s_moneyRangeName;
TRESK_RUN_STATE(RunState::Scope::Server, s_betRange, s_moneyRangeName);

namespace {

using namespace JsonHelper;

bool isAmount(const JsonValue& value) {
    return value.IsNumber() && value.GetDouble() >= 0 && value.GetDouble() <= kMaxMoney;
}

/// A row is [least gold, [amount, ...]]. One bad amount spoils it, since bets and fees are matched by position.
bool isSoundRow(std::span<const JsonValue> row) {
    return row.size() >= 2 && row[0].IsNumber() && row[1].IsArray() && std::ranges::all_of(elements(row[1]), isAmount);
}

/// The first row is a heading.
GoldBrackets readBrackets(std::span<const JsonValue> rows) {
    GoldBrackets brackets;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto row = elements(rows[i]);
        // Of two rows with the same least gold, the later one wins.
        if (isSoundRow(row)) brackets[row[0].GetDouble()] = toDoubles(row[1]);
    }
    return brackets;
}

}  // namespace

BracketTable loadBracketTable(std::string_view remoteKey, std::string_view fileName) {
    const JsonValue rules = getRemoteDocument(remoteKey, fileName);
    BracketTable table;
    for (const JsonValue& rule : elements(rules)) {
        if (!rule.IsObject()) continue;
        auto& cities = table[getInt(rule, "rule", 0)];
        // A rule listed twice keeps only its last listing; the cities of the two are not merged.
        cities.clear();
        for (const JsonValue& city : getArray(rule, "cities")) {
            if (city.IsObject()) cities[getInt(city, "city", 0)] = readBrackets(getArray(city, "bet"));
        }
    }
    return table;
}

const GoldBrackets& bracketsFor(const BracketTable& table, int rule, int city) {
    static const GoldBrackets kNone;
    const auto cities = table.find(rule);
    if (cities == table.end()) return kNone;
    // The fallback applies only when the city has no entry. A city listed with no sound rows is
    // found, and yields empty brackets.
    for (const int candidate : {city, static_cast<int>(CityType::TwoPlayers)}) {
        if (const auto found = cities->second.find(candidate); found != cities->second.end()) return found->second;
    }
    return kNone;
}

const std::vector<double>& amountsFor(const GoldBrackets& brackets, double gold) {
    static const std::vector<double> kNone;
    // The first bracket above the gold is found, then the one before it is taken. With brackets at
    // 0, 1000 and 5000, gold of 1000 stops at 5000 and gets the list of 1000.
    const auto outOfReach = brackets.upper_bound(gold);
    return outOfReach == brackets.begin() ? kNone : std::prev(outOfReach)->second;
}

void SvrUserProfile::getBetData() {
    s_betRange = loadBracketTable("function_bet_data", "list_bet.json");
}

void SvrUserProfile::initMoneyRangeName() {
    const JsonValue ranges = getRemoteDocument("function_money_range_name", "money_range_data.json");
    s_moneyRangeName.clear();
    for (const JsonValue& range : elements(ranges)) {
        if (!range.IsObject()) continue;
        s_moneyRangeName.push_back(
            {getString(range, "name"), getDouble(range, "min", -1), getDouble(range, "max", -1)});
    }
}

}  // namespace tresk

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tresk {

/// Lists of amounts by the least gold for which each applies.
using GoldBrackets = std::map<double, std::vector<double>>;
/// Brackets by rule, then by city. Bets and jackpot fees both come in this shape.
using BracketTable = std::map<int, std::map<int, GoldBrackets>>;

/// The only rule that the game plays by.
inline constexpr int kStandardRule = 0;

/// Skips whatever has the wrong shape, and rows with an amount that is negative or above the gold ceiling.
BracketTable loadBracketTable(std::string_view remoteKey, std::string_view fileName);
/// The city's brackets, else those of city 1, else none.
const GoldBrackets& bracketsFor(const BracketTable& table, int rule, int city);
/// The list of the highest bracket that the gold reaches; empty when it reaches none.
const std::vector<double>& amountsFor(const GoldBrackets& brackets, double gold);

/// A title for the amounts from `min` up to, but without, `max`; -1 is no bound.
struct MoneyRangeDefine {
    std::string name;
    double min = -1;
    double max = -1;

    bool operator==(const MoneyRangeDefine&) const = default;
};

/// Both are filled when the server is created, and the screens read them directly.
extern BracketTable s_betRange;
extern std::vector<MoneyRangeDefine> s_moneyRangeName;

namespace SvrUserProfile {

void getBetData();
void initMoneyRangeName();

}  // namespace SvrUserProfile
}  // namespace tresk

#pragma once

#include <vector>

#include "core/game_types.h"
#include "server/services/bet_ranges.h"

namespace tresk {

inline constexpr int kJackpotCity = static_cast<int>(CityType::Jackpot);

/// The terms of the jackpot room.
struct JackpotRequire {
    bool enable = true;
    int consecutive = 2;  ///< Round wins in a row that take the pot; at least 1.
    double requireMoneyMinimum = 10'000'000;
    double jackpotFee = 0;  ///< The fee of the jackpot table that was joined last.
    BracketTable requireData;

    bool operator==(const JackpotRequire&) const = default;
};

extern JackpotRequire s_jackpotRequire;

/// Who may enter the jackpot room, and what a round costs there.
namespace SvrJackpot {

void initJackpot();
JackpotRequire* getJackpotRequire();

/// The fees for a player with this gold, one for each bet on offer.
const std::vector<double>& getMoneyRange(int rule, double gold);
/// The place of the highest offered bet that is not above this one, trying poorer brackets in turn; -1 for none.
int getBetIndex(int rule, double gold, double bet);
/// What each seat pays into the pot every round: the bet itself when the tables have no fee for it.
double getGiveJackpotMoney(int rule, double gold, double bet);

}  // namespace SvrJackpot
}  // namespace tresk

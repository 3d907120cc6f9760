#pragma once

#include <string>
#include <vector>

#include "rules/card.h"

namespace tresk {

/// One entry of a table's list of prize multipliers.
struct SvrMultiplyBonus {
    float multiplier = 1;
    float chance = 0;  ///< 0 to 1
};

/// The terms of one visit to a table.
struct GameMatchBundle {
    int cityId = 1;
    double bet = 0;
    int humanCount = 1;
    int botCount = 0;  ///< At most the city's seats less one.
    std::vector<SvrMultiplyBonus> multiplyBonuses;
    bool isJackpot = false;
    double jackpotFee = 0;  ///< What every seat pays into the pot before each match.
};

/// One bot at the table. The player has seat 0 and bot k has seat k + 1.
struct SvrBotData {
    std::string name;
    std::string avatar;
    double money = 0;
    CardList hand;  ///< Empty until the bot has arranged its cards.
};

}  // namespace tresk

/*
 * Holds the terms of the jackpot room and works out the fee for a round. The fee comes from two
 * tables: the bet table gives the place of the bet, and the fee table gives the amount at that
 * place. Both are read for the jackpot city, with the fallback of bracketsFor.
 */
#include "server/services/svr_jackpot.h"

#include <algorithm>
#include <iterator>

#include "bridge/remote_config.h"
#include "core/money.h"
#include "core/run_state.h"

namespace tresk {

JackpotRequire s_jackpotRequire;
TRESK_RUN_STATE(RunState::Scope::Server, s_jackpotRequire);

}  // namespace tresk

namespace tresk::SvrJackpot {

void initJackpot() {
    JackpotRequire& terms = s_jackpotRequire;
    // Each current term serves as the default, so a key without a remote value leaves its term as
    // it is.
    terms.enable = RemoteConfig::getBoolean("function_jackpot_enable", terms.enable);
    terms.requireMoneyMinimum = GameUtils::unifyMoneyValue(
        RemoteConfig::getDouble("function_jackpot_require_money_minimum", terms.requireMoneyMinimum));
    terms.consecutive = std::max(1, RemoteConfig::getInteger("function_jackpot_consecutive", terms.consecutive));
    terms.requireData = loadBracketTable("function_jackpot_require_data", "jackpot_require_data.json");
}

JackpotRequire* getJackpotRequire() {
    return &s_jackpotRequire;
}

const std::vector<double>& getMoneyRange(int rule, double gold) {
    return amountsFor(bracketsFor(s_jackpotRequire.requireData, rule, kJackpotCity), gold);
}

int getBetIndex(int rule, double gold, double bet) {
    const GoldBrackets& brackets = bracketsFor(s_betRange, rule, kJackpotCity);
    for (auto bracket = std::reverse_iterator(brackets.upper_bound(gold)); bracket != brackets.rend(); ++bracket) {
        const std::vector<double>& bets = bracket->second;
        for (int i = static_cast<int>(bets.size()) - 1; i >= 0; --i) {
            // The scan runs from the end, so the bets must be in ascending order. With 100, 500
            // and 1000 on offer, a bet of 700 gives place 1.
            if (bets[i] <= bet) return i;
        }
    }
    return -1;
}

double getGiveJackpotMoney(int rule, double gold, double bet) {
    const std::vector<double>& fees = getMoneyRange(rule, gold);
    const int index = getBetIndex(rule, gold, bet);
    // Bets and fees are tied by position alone, so their lists must line up.
    return index >= 0 && index < std::ssize(fees) ? fees[index] : bet;
}

}  // namespace tresk::SvrJackpot

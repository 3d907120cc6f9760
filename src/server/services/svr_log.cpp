/*
 * Adds up gold by reason in two maps, one for earnings and one for spending, until
 * logEarnSpendMoney sends the sums to analytics. Clearing the maps after the report keeps a sum
 * from being sent twice.
 */
#include "server/services/svr_log.h"

#include <map>
#include <string>

#include "bridge/firebase.h"
#include "core/run_state.h"

namespace tresk::SvrLog {
namespace {

using Totals = std::map<std::string, double>;

Totals _mapEarnMoney;
Totals _mapSpendMoney;
TRESK_RUN_STATE(RunState::Scope::Server, _mapEarnMoney, _mapSpendMoney);

void report(const Totals& totals, void (*logEvent)(std::string_view, double)) {
    for (const auto& [reason, gold] : totals) {
        // Sums of zero are not sent, though they are cleared with the others.
        if (!reason.empty() && gold != 0) logEvent(reason, gold);
    }
}

}  // namespace

void addEarnMoney(std::string_view reason, double amount) {
    _mapEarnMoney[std::string(reason)] += amount;
}

void addSpendMoney(std::string_view reason, double change) {
    // Subtracting the negative change keeps the spending sums positive.
    _mapSpendMoney[std::string(reason)] -= change;
}

void logEarnSpendMoney() {
    report(_mapSpendMoney, Firebase::logSpendMoney);
    report(_mapEarnMoney, Firebase::logEarnMoney);
    _mapEarnMoney.clear();
    _mapSpendMoney.clear();
}

}  // namespace tresk::SvrLog

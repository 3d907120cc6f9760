#pragma once

/// The gift for logging in, which grows for seven days in a row.
namespace tresk::SvrDailyBonus {

double getLogInBonusMoney();
void toNextLogInBonusCounter();
void resetLogInBonusCounter();

}  // namespace tresk::SvrDailyBonus

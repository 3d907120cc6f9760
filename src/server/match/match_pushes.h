#pragma once

#include <vector>

#include "rules/match_records.h"
#include "server/match/jackpot_series.h"
#include "server/match/match_outcome.h"

/// The messages with which the match manager tells the table what happens. Bots are counted from 0, seats from the
/// player's.
namespace tresk::MatchPushes {

/// Introduces the bots with these indices, of whom there may be none.
void sendBotData(const std::vector<SvrBotData>& bots, const std::vector<int>& indices);
void sendMatchInfo(float bonusMulti);
void sendCardToPlayer(const CardList& cards, CardHand special);
void sendBotDoneStatus(int bot);
void sendResult(const MatchOutcome& outcome, const std::vector<SvrBotData>& bots, float bonusMulti);
void sendEndGame();

void sendGiveJackpot(const std::vector<double>& moneyBySeat);
void sendJackpot(const JackpotSeries& series, StreakChange change);
void sendRoundJackpot();
void sendJackpotClaimed(const JackpotSeries& series, int seat, double money);
void sendJackpotFeeRequired(double fee);

}  // namespace tresk::MatchPushes

/*
 * Settles a match once every hand is in, and moves the gold into and out of the jackpot. The
 * result is scored, paid and reported, and only then does a jackpot table update its streak and
 * perhaps pay the pot. The player's gold changes through the profile, with a reason, and a bot's
 * in its own record; in both cases the amount is a change, negative for a fee, and not a new
 * balance.
 */
#include <algorithm>
#include <cmath>

#include "core/money.h"
#include "core/numbers.h"
#include "server/match/match_pushes.h"
#include "server/match/saved_match.h"
#include "server/match/tresk_game_match_manager.h"
#include "server/server_offline.h"
#include "server/services/svr_jackpot.h"
#include "server/services/svr_level.h"
#include "server/services/svr_log.h"
#include "server/services/svr_user_profile.h"

namespace tresk {
namespace {

constexpr double kExpPerBetWon = 3;
constexpr double kMostExpPerMatch = 15;
constexpr int kExpPerJackpotRound = 5;

bool isWholeHand(const CardList& hand) {
    return hand.size() == kHandSize;
}

// A total of 0 leaves both streaks and both counts as they are.
void countMatch(double total) {
    if (total > 0) {
        ServerOffline::_consecutiveLose = 0;
        ++ServerOffline::_consecutiveWin;
        SvrUserProfile::setCountWinMatchUser(saturatingAdd(SvrUserProfile::getCountWinMatchUser(), 1));
    } else if (total < 0) {
        ServerOffline::_consecutiveWin = 0;
        ++ServerOffline::_consecutiveLose;
        SvrUserProfile::setCountLoseMatchUser(saturatingAdd(SvrUserProfile::getCountLoseMatchUser(), 1));
    }
}

}  // namespace

void TreskGameMatchManager::settleWhenAllHandsAreIn() {
    // The phase lets a match settle only once, since `onResult` moves it on to Settled. The test
    // for bots is needed because `all_of` is true of an empty list.
    if (phase_ == Phase::Playing && isWholeHand(playerHand_) && !bots_.empty() &&
        std::ranges::all_of(bots_, isWholeHand, &SvrBotData::hand)) {
        onResult();
    }
}

void TreskGameMatchManager::onResult() {
    std::vector<CardList> hands{playerHand_};
    for (const SvrBotData& bot : bots_) hands.push_back(bot.hand);
    const MatchOutcome outcome = scoreMatch(hands, bundle_.bet);

    // Everyone is paid before the result is sent, because the message reads the new balances.
    payPlayer(outcome.seats[kPlayerSeat].total * bonusMulti_);
    for (int seat = 1; seat < seatCount(); ++seat) addBotMoney(seat, outcome.seats[seat].total);
    MatchPushes::sendResult(outcome, bots_, bonusMulti_);

    if (bundle_.isJackpot) {
        // The round has to be counted before the test below, as it may be the one that completes
        // the streak.
        const StreakChange change = series_.finishRound(outcome.topSeats);
        MatchPushes::sendJackpot(series_, change);
        if (isJackpotWon()) claimJackpot();
    }
    phase_ = Phase::Settled;
    deleteSavedMatch();
}

void TreskGameMatchManager::payPlayer(double total) {
    if (total > 0) {
        const double betsWon = std::trunc(total / bundle_.bet);
        // Only whole bets count: 250 gold at a bet of 100 is 2 bets and 6 experience, and from 5
        // bets on it stays at 15. Taking the minimum before the cast also keeps a huge win within
        // int.
        if (betsWon > 0) SvrLevel::addLevelExp(static_cast<int>(std::min(kExpPerBetWon * betsWon, kMostExpPerMatch)));
        ServerOffline::_winBetMultiple += static_cast<float>(betsWon);
    }
    // Each pairing was capped on its own, but their sum and the bonus can exceed the ceiling
    // again.
    SvrUserProfile::setMoney(MoneyReason::kEndMatch, std::min(total, kMaxMoney));
    countMatch(total);
}

void TreskGameMatchManager::fillJackpot() {
    SvrUserProfile::setMoney(MoneyReason::kJackpot, -bundle_.jackpotFee);
    std::vector<double> moneyBySeat;
    for (int seat = 0; seat < seatCount(); ++seat) {
        if (seat != kPlayerSeat) addBotMoney(seat, -bundle_.jackpotFee);
        // Every seat pays in, the player included: four seats at a fee of 100 add 400 a round.
        series_.collect(bundle_.jackpotFee);
        moneyBySeat.push_back(getMoneyAt(seat));
    }
    MatchPushes::sendGiveJackpot(moneyBySeat);
    MatchPushes::sendJackpot(series_, StreakChange::Unchanged);
    MatchPushes::sendRoundJackpot();
}

void TreskGameMatchManager::claimJackpot() {
    // There is a holder here because `onResult` calls this only after `isJackpotWon`.
    const int winner = *series_.holder();
    const double prize = std::trunc(series_.pot());
    if (winner == kPlayerSeat) {
        SvrUserProfile::setMoney(MoneyReason::kHitPot, prize);
        // A pot won in its round 7 gives 35 experience.
        SvrLevel::addLevelExp(series_.roundIndex() * kExpPerJackpotRound);
        ServerOffline::_winJackpotRound = series_.roundIndex();
    } else {
        addBotMoney(winner, prize);
    }
    MatchPushes::sendJackpotClaimed(series_, winner, getMoneyAt(winner));
}

bool TreskGameMatchManager::isJackpotWon() const {
    return series_.isWon(SvrJackpot::getJackpotRequire()->consecutive);
}

double TreskGameMatchManager::getMoneyAt(int seat) const {
    return seat == kPlayerSeat ? SvrUserProfile::getMoney() : bots_[seat - 1].money;
}

void TreskGameMatchManager::addBotMoney(int seat, double amount) {
    // The seat must be a bot's, as the player's would index before the first bot.
    bots_[seat - 1].money = GameUtils::unifyMoneyValue(getMoneyAt(seat) + amount);
}

}  // namespace tresk

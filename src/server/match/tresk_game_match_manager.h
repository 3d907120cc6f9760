#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/ref.h"
#include "rules/match_records.h"
#include "server/match/jackpot_series.h"

namespace engine {
class Node;
}

namespace tresk {

/// The server's side of a table. From `joinGame` until the player leaves it answers the table's requests, seats the
/// bots, deals, and settles each match once every hand is in.
class TreskGameMatchManager : public Singleton<TreskGameMatchManager> {
public:
    /// Resets the statistics of a visit.
    TreskGameMatchManager();
    ~TreskGameMatchManager();

    /// Begins a visit on these terms, in place of any that is still going on.
    void joinGame(const GameMatchBundle& bundle);

private:
    enum class Phase { Joined, Playing, Settled };

    // The visit and its requests: tresk_game_match_manager.cpp
    void onReady();
    void onPlayerHand(CardList hand);
    void onStartRequest();
    /// Whether this gold pays the fee; the table is told when it does not.
    bool checkMoneyJackpot(double gold) const;
    /// Destroys the manager.
    void endGame();
    void stopPlaying();

    // From the start of a match to the last hand: match_cycle.cpp
    void startNewMatch();
    void onResetData();
    void seatBots();
    /// Replaces the bots that are broke.
    void onBotData();
    std::vector<std::string> getCurrentAvatarChecked(int leftOutSeat) const;
    void runStartSequence();
    void onDealCard();
    void sendCardToBot(CardList dealt, int bot);
    void onBotPlayCard(int bot, const CardList& dealt);
    void stopTimeline();

    // Gold changing hands: match_settlement.cpp
    void settleWhenAllHandsAreIn();
    void onResult();
    void payPlayer(double total);
    void fillJackpot();
    void claimJackpot();
    bool isJackpotWon() const;
    int seatCount() const { return static_cast<int>(bots_.size()) + 1; }
    double getMoneyAt(int seat) const;
    void addBotMoney(int seat, double amount);

    GameMatchBundle bundle_;
    Phase phase_ = Phase::Joined;
    float bonusMulti_ = 1;
    CardList playerHand_;
    std::vector<SvrBotData> bots_;
    JackpotSeries series_;
    /// A hidden child of the running scene that runs the current match's delays, so that they all stop together.
    RefPtr<Node> timeline_;
};

}  // namespace tresk

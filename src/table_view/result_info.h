#pragma once

#include <vector>

#include "core/json.h"
#include "rules/card.h"

namespace tresk {

/// The banner over a seat's cards.
enum class ResultType : int { None = 0, WonAllRows = 1, LostAllRows = 2, Sweep = 3 };

/// How one seat fared in a match, as the table shows it.
struct TRResultInfo {
    int seatIndex = -1;
    int orderIdx = -1;
    /// The player's points against this seat, before and after the multiplier.
    int score = 0;
    int totalScore = 0;
    /// The seat's own points against the player: one entry a row, or a single one for a foul or a special hand.
    std::vector<int> rowScores;
    std::vector<CardHand> rowHands;
    CardList cards;
    bool isMain = false;
    /// Not 1 for the seat that swept the table.
    float bonusAllWin = 1;
    /// Means something only beside three row scores.
    int multiplier = 1;
    CardHand special = CardHand::None;
    /// Bots only: the gold won, and the whole bets in it.
    double moneyChange = 0;
    int betUnits = 0;

    bool hasRowScores() const { return rowScores.size() == kRowCount; }
    int sumOfRowScores() const;
    ResultType resultType() const;
};

/// A winner of the jackpot.
struct TRJackpotInfo {
    int slotIndex = -1;
    int orderIdx = 0;
    /// The winner's gold with the pot in it.
    double money = 0;
    int level = 0;
    int levelExp = 0;
    int nextExp = 0;
};

/// The records of a Results push: the player's, then the bots' by seat. Gives the bots' seats their new gold.
std::vector<TRResultInfo> takeMatchResults(const JsonValue& push, double bet);

/// The player's points against all the bots, without a sweep's bonus.
int getMatchTotal(const std::vector<TRResultInfo>& results);

/// The winners that a JackpotClaimed push names.
std::vector<TRJackpotInfo> readJackpotWinners(const JsonValue& push);

}  // namespace tresk

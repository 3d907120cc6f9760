#pragma once

#include <vector>

#include "rules/match_records.h"

namespace tresk {

/// The hands of one match by seat, the player's first, each in the order it was dealt.
using Deal = std::vector<CardList>;

/// What is left to chance in a match: the cards and the prize multiplier.
namespace SvrHelper {

/// A shuffled deck.
CardList initAllCardIndexes();

/// A deal for up to four seats.
Deal simpleTreskDealCard(int seats);

/// The deal for a player who has played `matchCount` matches in the city. A beginner is spared the deals that would
/// cost too much even if well played.
Deal checkDealCard(int seats, int matchCount, double money, double bet);

/// Whether a beginner with this gold may be dealt cards that are worth these points.
bool isBearableForBeginner(int points, double money, double bet);

/// The prize multipliers of a table whose lucky bonus (0 to 1) is the chance of a double or triple prize.
std::vector<SvrMultiplyBonus> getMatchBonus(float luckyBonus);

float randomMultiplyBonus(const std::vector<SvrMultiplyBonus>& bonuses);

}  // namespace SvrHelper
}  // namespace tresk

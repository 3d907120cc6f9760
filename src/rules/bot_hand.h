#pragma once

#include "rules/bot_strategy.h"

/// The two ways in which the server arranges a hand.
namespace tresk::SvrHelper {

/// A bot's arrangement of 13 cards: one of the best by the strategy, picked at random.
CardList aiBotHand(const CardList& hand, const BotStrategy& strategy);

/// The same by the game's strategy.
CardList aiBotHand(const CardList& hand);

/// The greedy arrangement, in which the player's cards are dealt.
CardList simpleBotHand(const CardList& cards);

}  // namespace tresk::SvrHelper

/*
 * Turns a hand into a list of cards, row by row from the bottom, by picking at random among the
 * best-scoring arrangements; hands of two special kinds skip the search and are just sorted.
 */
#include "rules/bot_hand.h"

#include <optional>

#include "core/random.h"
#include "rules/bot_choice.h"
#include "rules/game_rule_helper.h"
#include "rules/svr_bot_helper.h"

namespace tresk::SvrHelper {
namespace {

bool needsNoArranging(const CardList& hand) {
    const Combination special = GameRuleHelper::getSpecialTreskCombination(hand);
    return !special.empty() &&
           (special.front() == toInt(CardHand::SixPairs) || special.front() == toInt(CardHand::DragonStraight));
}

CardList sortDesc(CardList cards) {
    std::ranges::sort(cards, std::greater());
    return cards;
}

std::optional<AiInfoCompare> getBestInfoCompare(CardSet hand, const BotStrategy& strategy) {
    const std::vector<AiInfoCompare> best = getBestCandidates(hand, strategy);
    if (best.empty()) return std::nullopt;
    // The range includes both ends, so three candidates give 0 to 2.
    return best[GameUtils::randomIntInRange(0, static_cast<int>(best.size()) - 1)];
}

}  // namespace

CardList aiBotHand(const CardList& hand, const BotStrategy& strategy) {
    if (needsNoArranging(hand)) return sortDesc(hand);
    const std::optional<AiInfoCompare> choice = getBestInfoCompare(hand, strategy);
    // Nothing is chosen for a hand of other than 13 cards, or when every score is below -1.
    return choice ? choice->cards() : sortDesc(hand);
}

CardList aiBotHand(const CardList& hand) {
    return aiBotHand(hand, SvrBotHelper::getBotStrategyData());
}

CardList simpleBotHand(const CardList& cards) {
    return GameRuleHelper::simpleCardOnHand(cards);
}

}  // namespace tresk::SvrHelper

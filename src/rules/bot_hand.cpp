#include "rules/bot_hand.h"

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

CardList sortedDescending(CardList cards) {
    std::ranges::sort(cards, std::greater());
    return cards;
}

}  // namespace

CardList aiBotHand(const CardList& hand, const BotStrategy& strategy) {
    if (needsNoArranging(hand)) return sortedDescending(hand);
    const std::vector<BotCandidate> best = getBestCandidates(hand, strategy);
    if (best.empty()) return sortedDescending(hand);
    return best[GameUtils::randomIntInRange(0, static_cast<int>(best.size()) - 1)].cards();
}

CardList aiBotHand(const CardList& hand) {
    return aiBotHand(hand, SvrBotHelper::getBotStrategyData());
}

CardList simpleBotHand(const CardList& cards) {
    return GameRuleHelper::simpleCardOnHand(cards);
}

}  // namespace tresk::SvrHelper

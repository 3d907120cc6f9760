#include "rules/bot_candidates.h"

#include "rules/classification.h"
#include "rules/enumeration.h"

namespace tresk::SvrHelper {
namespace {

using GameRuleHelper::classify;
using GameRuleHelper::getAllCombine;

bool looksInOrder(const RankedCards& earlier, const RankedCards& later) {
    return earlier.category != later.category ? earlier.category > later.category : earlier.cards[0] >= later.cards[0];
}

/// The bots' light order test looks no further than the leading card of each row, so it lets an odd foul through.
bool checkValid(const AiInfoCompare& candidate) {
    return looksInOrder(candidate.bottom, candidate.middle) && looksInOrder(candidate.middle, candidate.top);
}

/// Completes the rows. The highest spare cards go to the top row, the next to the middle and the lowest to the bottom.
AiInfoCompare aiFillHighCard(CardSet hand, CardSet bottom, CardSet middle, CardSet top) {
    const CardSet spare = hand - bottom - middle - top;
    top = top | spare.highest(kShortRowSize - top.size());
    middle = middle | (spare - top).highest(kLongRowSize - middle.size());
    return {classify(hand - middle - top), classify(middle), classify(top)};
}

/// Four threes of a kind are never broken up into pairs.
CardHand lowestCategoryWorthTrying(CardSet hand) {
    return hand.heldExactly(3).size() == 4 * 3 ? CardHand::ThreeOfAKind : CardHand::OnePair;
}

/// Chooses a combination for each row in turn, each weaker than the one before, and fills up with the cards left.
class CandidateSearch {
public:
    CandidateSearch(CardSet hand, const std::function<void(const AiInfoCompare&)>& visit)
        : hand_(hand), lowest_(lowestCategoryWorthTrying(hand)), visit_(visit) {}

    void run() const {
        forEachCombination(hand_, CardHand::RoyalStraightFlush, [this](const RankedCards& row) { chooseMiddle(row); });
    }

private:
    /// From `highest` down. A four of a kind or better is always played: nothing below it is tried.
    void forEachCombination(CardSet cards, CardHand highest, const auto& use) const {
        for (int value = toInt(highest); value >= toInt(lowest_); --value) {
            const auto category = static_cast<CardHand>(value);
            const std::vector<CardGroup> groups = getAllCombine(cards, category);
            for (const CardGroup& group : groups) use(RankedCards{category, group});
            if (!groups.empty() && category >= CardHand::FourOfAKind) return;
        }
    }

    void chooseMiddle(const RankedCards& bottom) const {
        const CardSet rest = hand_ - bottom.cards.set();
        bool found = false;
        forEachCombination(rest, bottom.category, [&](const RankedCards& middle) {
            if (!bottom.beats(middle)) return;
            found = true;
            chooseTop(bottom, middle);
        });
        if (!found) offer(bottom, rest.highest(1), {});
    }

    void chooseTop(const RankedCards& bottom, const RankedCards& middle) const {
        const CardSet rest = hand_ - bottom.cards.set() - middle.cards.set();
        bool found = false;
        for (const CardHand category : {CardHand::ThreeOfAKind, CardHand::OnePair}) {
            if (category > middle.category || category < lowest_) continue;
            for (const CardGroup& top : getAllCombine(rest, category)) {
                if (!middle.beats({category, top})) continue;
                found = true;
                offer(bottom, middle.cards.set(), top.set());
            }
        }
        if (!found) offer(bottom, middle.cards.set(), {});
    }

    void offer(const RankedCards& bottom, CardSet middle, CardSet top) const {
        const AiInfoCompare candidate = aiFillHighCard(hand_, bottom.cards.set(), middle, top);
        if (checkValid(candidate)) visit_(candidate);
    }

    CardSet hand_;
    CardHand lowest_;
    const std::function<void(const AiInfoCompare&)>& visit_;
};

}  // namespace

void forEachBotCandidate(CardSet hand, const std::function<void(const AiInfoCompare&)>& visit) {
    if (hand.size() == kHandSize) CandidateSearch(hand, visit).run();
}

}  // namespace tresk::SvrHelper

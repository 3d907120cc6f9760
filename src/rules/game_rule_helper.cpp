/*
 * Answers rule questions about plain lists of card ids: names, sorting, the best row, comparison
 * and points. The searching is left to classify, which takes the list as a CardSet, so repeated
 * ids count once and numbers that are no cards drop out. Its result becomes a Combination, whose
 * leading category the comparisons read before the cards.
 */
#include "rules/game_rule_helper.h"

#include <algorithm>
#include <span>
#include <utility>

#include "core/text_manager.h"
#include "rules/classification.h"

namespace tresk::GameRuleHelper {
namespace {

struct RowCategory {
    int size;
    std::array<int, kRowCount> scores;
};

// Indexed by toInt of the category, so the entries must keep the order of CardHand. Scores run
// bottom, middle, top: a full house gives 1, 2 and 0.
constexpr std::array<RowCategory, kRowCategoryCount> kRowCategories{{
    {1, {1, 1, 1}},  // high card
    {2, {1, 1, 1}},  // one pair
    {4, {1, 1, 1}},  // two pairs
    {3, {1, 1, 2}},  // three of a kind
    {5, {1, 1, 0}},  // straight
    {5, {1, 1, 0}},  // flush
    {5, {1, 2, 0}},  // full house
    {4, {3, 5, 0}},  // four of a kind
    {5, {4, 6, 0}},  // straight flush
    {5, {5, 8, 0}},  // royal straight flush
}};

constexpr int kSpecialScore = 12;
constexpr int kDragonScore = 16;

}  // namespace

int getSizeOfCardHand(CardHand category) {
    return isRowCategory(category) ? kRowCategories[toInt(category)].size : 0;
}

std::string getCardHandAsString(CardHand category) {
    // This relies on the text ids of the row categories being consecutive and in the order of
    // CardHand.
    return isRowCategory(category) ? text(TextId{static_cast<int>(TextId::HighCard) + toInt(category)}) : "";
}

CardList sortCards(CardList cards) {
    std::ranges::sort(cards);
    return cards;
}

CardList sortCardsBySuit(CardList cards) {
    // Within one suit the id itself orders by rank.
    std::ranges::sort(cards, {}, [](int id) { return std::pair(SvrCard::convertSuit(id), id); });
    return cards;
}

Combination getHighestCombination(const CardList& cards) {
    return classify(cards).combination();
}

CardHand getCardHand(const CardList& cards) {
    return classify(cards).category;
}

CardList simpleCardOnHand(const CardList& cards) {
    // A non-empty pool gives a row of at least one card, so the loop ends. Kickers leave the pool
    // too, so 13 different cards split into 5, 5 and 3.
    std::vector<RankedCards> rows;
    for (CardSet pool = cards; !pool.empty(); pool = pool - rows.back().cards.set()) rows.push_back(classify(pool));

    // Straight flushes are searched suit by suit, so the lower of two can be found first.
    if (rows.size() > 1 && rows[1].beats(rows[0])) std::swap(rows[0], rows[1]);

    CardList arranged;
    for (const RankedCards& row : rows) arranged.insert(arranged.end(), row.cards.begin(), row.cards.end());
    return arranged;
}

int compareCombine(const Combination& a, const Combination& b) {
    if (a.empty() || b.empty()) return 0;
    if (a.front() != b.front()) return a.front() < b.front();
    return std::is_lt(compareCards(std::span(a).subspan(1), std::span(b).subspan(1)));
}

int compareCardHand(const Combination& a, const Combination& b) {
    // compareCombine answers 0 for an empty list, which would read as a win for the first.
    if (a.empty() || b.empty()) return kNotComparable;
    return compareCombine(a, b) ? kSecondStronger : kFirstStronger;
}

int getCombineScore(int category, int row) {
    // This test comes before the lookup because None (-1) and the specials (10 and up) lie outside
    // the table.
    if (!isRowCategory(convertToCardHand(category))) return getSpecialCombineScore(category);
    return row >= 0 && row < kRowCount ? kRowCategories[category].scores[row] : 0;
}

int getSpecialCombineScore(int category) {
    switch (convertToCardHand(category)) {
        case CardHand::SixPairs:
        case CardHand::ThreeStraight:
        case CardHand::ThreeFlush: return kSpecialScore;
        case CardHand::DragonStraight: return kDragonScore;
        default: return 0;
    }
}

}  // namespace tresk::GameRuleHelper

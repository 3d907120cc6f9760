/*
 * Judges the three rows and hands in the finished arrangement. checkAllRowValid works out each
 * row's combination from the cards in slots_, compares the rows with each other and passes a
 * verdict to each RowView. Those verdicts in turn decide whether Done or the order hint shows.
 * Code that moves cards between slots has to call checkAllRowValid afterwards, or the verdicts and
 * the buttons keep their old state.
 */
#include <algorithm>

#include "bridge/firebase.h"
#include "engine/ui/text.h"
#include "rules/game_rule_helper.h"
#include "table_view/control_card_layer.h"

namespace tresk {
namespace {

/// Which rows stand in order with the others, given the combination of each; an empty row has none.
std::array<bool, kRowCount> checkRowValid(const std::array<Combination, kRowCount>& rows) {
    const auto& [bottom, middle, top] = rows;
    // True only if a is strictly the stronger, so a tie does not count as beating.
    const auto beats = [](const Combination& a, const Combination& b) {
        return GameRuleHelper::compareCardHand(b, a) == GameRuleHelper::kSecondStronger;
    };
    const bool bottomOverMiddle = beats(bottom, middle);
    const bool topOverMiddle = beats(top, middle);
    // When all three rows lead with the same ranks, suits can put the top row under the middle and over the bottom.
    const bool topOverBottomAlone = bottomOverMiddle && !topOverMiddle && beats(top, bottom);
    // If the bottom beats the middle but the top beats it too, this gives {true, false, false}. If
    // the bottom fails to beat a middle that has cards, both of them are wrong, while the top is
    // judged against the middle.
    return {
        (middle.empty() || bottomOverMiddle) && !topOverBottomAlone,
        bottomOverMiddle && !topOverMiddle,
        !middle.empty() && !topOverMiddle && !topOverBottomAlone,
    };
}

}  // namespace

GPTRControlCardLayer::Cards GPTRControlCardLayer::getCardOnRow(int row) const {
    Cards cards;
    for (const TRSlot& slot : slots_) {
        if (slot.rowIndex == row && slot.card) cards.push_back(slot.card);
    }
    return cards;
}

bool GPTRControlCardLayer::isRowFull(int row) const {
    return std::ssize(getCardOnRow(row)) == kRowSizes[row];
}

Combination GPTRControlCardLayer::getCardHandResOfRow(int row) const {
    return GameRuleHelper::getHighestCombination(idsOf(getCardOnRow(row)));
}

/// Always looks at all three rows, so that no verdict rests on cards that have moved since.
void GPTRControlCardLayer::checkAllRowValid() {
    std::array<Combination, kRowCount> results;
    for (int row = 0; row < kRowCount; ++row) {
        results[row] = getCardHandResOfRow(row);
        highlightCardOnRow(row, results[row]);
    }
    const auto inOrder = checkRowValid(results);
    // A row that is in order but still short of cards is not valid, so Done needs three full rows.
    for (int row = 0; row < kRowCount; ++row) setRowValid(row, inOrder[row] && isRowFull(row));
}

/// Names the row's category and dims the kickers.
void GPTRControlCardLayer::highlightCardOnRow(int row, const Combination& result) {
    if (result.empty()) return;
    const CardHand category = GameRuleHelper::convertToCardHand(result.front());
    // The first element is the category and the card ids follow it. For a category of size 2 in a
    // row of five, the first two ids stay bright and the other three are dimmed. The bound at
    // end() covers a row with fewer cards than the size.
    const auto first = result.begin() + 1;
    const auto last = std::ranges::next(first, GameRuleHelper::getSizeOfCardHand(category), result.end());
    for (Card* card : getCardOnRow(row)) card->setDim(std::find(first, last, card->getCardIndex()) == last);
    rows_[row].setCardHandStringOnRow(category);
}

void GPTRControlCardLayer::setRowValid(int row, bool valid) {
    using enum RowView::Verdict;
    rows_[row].setVerdict(valid ? Right : getCardOnRow(row).empty() ? Empty : Wrong);
    onValidChange();
}

void GPTRControlCardLayer::onValidChange() {
    // Runs after each single row's verdict, so the state that counts is the one left by the last
    // row.
    doneButton_->setVisible(std::ranges::all_of(rows_, &RowView::isRight));
    orderHint_->setVisible(!doneButton_->isVisible() && std::ranges::all_of(slots_, &TRSlot::card));
}

void GPTRControlCardLayer::onAutoVaskButtonClick() {
    putAllCardIntoSlot(GameRuleHelper::simpleCardOnHand(idsOf(cards_)));
    checkAllRowValid();
    // All slots are taken now, so no row is left to be marked as the one that receives cards.
    highlightRow(std::nullopt);
    Firebase::logClickAutoVask();
}

void GPTRControlCardLayer::putAllCardIntoSlot(const CardList& ids) {
    for (TRSlot& slot : slots_) slot.card = nullptr;
    auto slot = slots_.begin();
    // The slots run row by row from the bottom, so the order of the ids alone decides which row a
    // card lands in.
    for (Card* card : inOrderOf(ids)) putCardIntoSlot(*slot++, *card);
}

void GPTRControlCardLayer::onDoneButtonClick() {
    if (!std::ranges::all_of(slots_, &TRSlot::card)) return;
    // Must come before hiding, which resets the layer and empties the slots that the hand is read
    // from.
    sendCardDone();
    showPlayingLayout(false);
}

void GPTRControlCardLayer::sendCardDone() {
    CardList hand;
    for (int row = 0; row < kRowCount; ++row) {
        const Combination result = getCardHandResOfRow(row);
        // Leaves out the leading category. The ids go out in the order of the combination, which
        // need not be the order of the slots.
        hand.insert(hand.end(), result.begin() + 1, result.end());
    }
    if (doneCallback_) doneCallback_(hand);
}

}  // namespace tresk

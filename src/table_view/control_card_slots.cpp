#include <algorithm>

#include "client/sound_manager.h"
#include "table_view/control_card_layer.h"

namespace tresk {

GPTRControlCardLayer::TRSlot* GPTRControlCardLayer::getSlotOnTouchPoint(Vec2 world) {
    // Measured at full size: a slot takes cards while it is still growing into view.
    const auto found = std::ranges::find_if(slots_, [world](const TRSlot& slot) {
        const Size size = slot.layout->getContentSize();
        const Rect area{slot.layout->getPosition() - size.center(), size};
        return area.contains(slot.layout->getParent()->convertToNodeSpace(world));
    });
    return found == slots_.end() ? nullptr : &*found;
}

GPTRControlCardLayer::TRSlot* GPTRControlCardLayer::slotOf(const Card& card) {
    const auto found = std::ranges::find(slots_, &card, &TRSlot::card);
    return found == slots_.end() ? nullptr : &*found;
}

std::vector<GPTRControlCardLayer::TRSlot*> GPTRControlCardLayer::emptySlots(int row) {
    std::vector<TRSlot*> empty;
    for (TRSlot& slot : slots_) {
        if (slot.rowIndex == row && !slot.card) empty.push_back(&slot);
    }
    return empty;
}

/// The caller finds a new place for a card that lay in the slot.
void GPTRControlCardLayer::putCardIntoSlot(TRSlot& slot, Card& card) {
    if (TRSlot* origin = slotOf(card)) origin->card = nullptr;
    slot.card = &card;
    card.getOnRowPropeties().position = content_->convertToNodeSpace(slot.layout->getWorldPosition());
    card.setOnRow();

    for (Card* each : cards_) each->setSelectedOnRow(false);
    cardToSwitch_ = nullptr;
    playSound(SoundEvent::CardToSlot);
}

/// For cards that no slot holds any more.
void GPTRControlCardLayer::putCardsBackToHand(const Cards& cards, Card::Flight flight) {
    rearrangeCardOnHand();
    for (Card* card : cards) {
        card->backToHand(flight);
        playSound(SoundEvent::CardToHand);
    }
}

/// A card that lies in the target goes to where `card` came from.
void GPTRControlCardLayer::switchCardInSlot(Card& card, TRSlot& target) {
    if (target.card == &card) return card.setOnRow();

    TRSlot* origin = slotOf(card);
    Card* displaced = target.card;
    putCardIntoSlot(target, card);
    if (!displaced) {
        rearrangeCardOnHand();
    } else if (origin) {
        putCardIntoSlot(*origin, *displaced);
    } else {
        putCardsBackToHand({displaced}, Card::Flight::Above);
    }
}

void GPTRControlCardLayer::onClearButtonClick(int row) {
    clearRow(row);
    playSound(SoundEvent::ButtonClick);
}

/// The other rows were judged against this one full, so every row is judged again.
void GPTRControlCardLayer::clearRow(int row) {
    const Cards cleared = getCardOnRow(row);
    for (Card* card : cleared) slotOf(*card)->card = nullptr;
    putCardsBackToHand(cleared, Card::Flight::Above);
    checkAllRowValid();

    const bool noRowIsFull = !isRowFull(0) && !isRowFull(1) && !isRowFull(2);
    setRowSelected(noRowIsFull ? 0 : row);
}

void GPTRControlCardLayer::onRowClick(int row) {
    setRowSelected(row);
    playSound(SoundEvent::RowTap);
}

void GPTRControlCardLayer::setRowSelected(int row) {
    if (isRowFull(row)) return;
    selectedRow_ = row;
    highlightRow(row);
    unmarkCardToSwitch();
}

void GPTRControlCardLayer::highlightRow(std::optional<int> row) {
    for (int each = 0; each < kRowCount; ++each) rows_[each].setSelected(each == row);
}

void GPTRControlCardLayer::autoChangeSelectedRow() {
    if (!isRowFull(selectedRow_)) return;
    for (int step = 1; step < kRowCount; ++step) {
        const int row = (selectedRow_ + step) % kRowCount;
        if (!isRowFull(row)) return setRowSelected(row);
    }
    highlightRow(std::nullopt);
}

}  // namespace tresk

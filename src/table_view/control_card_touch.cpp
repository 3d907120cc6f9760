/*
 * Turns touches on cards into drags, selections and swaps. onCardTouch receives each phase: a move
 * may pick the card up, and the release acts on the state the card is in by then. Cards tapped in
 * the hand collect in selectedCards_ until they can fill the selected row, and two taps on placed
 * cards swap them through cardToSwitch_. State changes come back through onCardChangeState, which
 * keeps both members up to date. Each path that changes a row ends by judging all rows again.
 */
#include <algorithm>

#include "client/sound_manager.h"
#include "table_view/control_card_layer.h"

namespace tresk {
namespace {

constexpr float kDragDistance = 30;
constexpr float kSwipeDownDistance = 100;
constexpr float kSwitchDelay = 0.1f;

}  // namespace

bool GPTRControlCardLayer::onTouchBegan(Touch&) {
    unmarkCardToSwitch();
    return true;
}

void GPTRControlCardLayer::onTouchEnded(Touch& touch) {
    // A touch that starts at y 500 and ends at 380 has gone down 120 and clears the selection;
    // exactly 100 is not enough.
    if (touch.start.y - touch.location.y <= kSwipeDownDistance) return;
    // The member is emptied first because a state change calls onCardChangeState, which erases
    // from selectedCards_ and would disturb a loop over it.
    for (Card* card : std::exchange(selectedCards_, {})) card->setSelected(false);
}

void GPTRControlCardLayer::onCardTouch(Card& card, const Touch& touch, TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return card.countTimeForPickup();
        case TouchPhase::Moved: return dragCard(card, touch.location);
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: return releaseCard(card);
    }
}

/// However a card leaves its place, it is no longer selected or marked there.
void GPTRControlCardLayer::onCardChangeState(Card& card) {
    std::erase(selectedCards_, &card);
    if (cardToSwitch_ == &card) unmarkCardToSwitch();
}

void GPTRControlCardLayer::dragCard(Card& card, Vec2 finger) {
    if (card.getState() != CardState::PickedUp) {
        // Movement of up to 30, measured in the card's own space, still counts as a tap. Anything
        // farther picks the card up without waiting for the timer.
        if ((card.convertToNodeSpace(finger) - card.getTouchBeganPosition()).length() <= kDragDistance) return;
        card.timeForPickUpFinish();
    }
    card.setCardPositionWithTouchPoint(content_->convertToNodeSpace(finger));
    // The card's own position decides the slot, not the finger's.
    TRSlot* slot = getSlotOnTouchPoint(card.getWorldPosition());
    setHoverSlot(slot && slot->card && slot->card != &card ? slot : nullptr);
}

void GPTRControlCardLayer::setHoverSlot(TRSlot* slot) {
    if (slot == hoverSlot_) return;
    if (hoverSlot_ && hoverSlot_->card) hoverSlot_->card->setReadyToSwitchCard(false);
    hoverSlot_ = slot;
    if (slot) slot->card->setReadyToSwitchCard(true);
}

void GPTRControlCardLayer::releaseCard(Card& card) {
    // Stops the timer before the state is read, so that a tap cannot turn into a pickup after the
    // release.
    card.cancelCountTimeForPickUp();
    switch (card.getState()) {
        case CardState::PickedUp: return dropCard(card);
        // Returns past the unmarking below, because a tap on a placed card may be the second half
        // of a swap.
        case CardState::OnRow: return selectCardOneByOne(card);
        case CardState::OnHand: selectCard(card); break;
        case CardState::Selected: card.setSelected(false); break;
        case CardState::None: return;
    }
    unmarkCardToSwitch();
}

void GPTRControlCardLayer::dropCard(Card& card) {
    // Must precede the switch, while the slot still holds the card that was marked as ready.
    setHoverSlot(nullptr);
    TRSlot* target = getSlotOnTouchPoint(card.getWorldPosition());
    if (target) {
        switchCardInSlot(card, *target);
        setRowSelected(target->rowIndex);
        autoChangeSelectedRow();
    } else if (TRSlot* origin = slotOf(card)) {
        // The slot is emptied first: setRowSelected ignores a full row, and the hand is spaced
        // only for cards that no slot holds.
        origin->card = nullptr;
        setRowSelected(origin->rowIndex);
        putCardsBackToHand({&card}, Card::Flight::Level);
    } else {
        // The card came from the hand and goes back there, so no row needs judging.
        return putCardsBackToHand({&card}, Card::Flight::Level);
    }
    checkAllRowValid();
}

void GPTRControlCardLayer::selectCard(Card& card) {
    card.setSelected(true);
    selectedCards_.push_back(&card);
    // There can be more selected cards than gaps if the player has changed rows. With four
    // selected and a row of three gaps, the fifth tap sends the last three and leaves the first
    // two selected.
    if (selectedCards_.size() >= emptySlots(selectedRow_).size()) onSelectCardDone();
    playSound(SoundEvent::CardSelect);
}

/// The latest selections fill the row from the left, each leaving the selection as it goes; earlier ones stay.
void GPTRControlCardLayer::onSelectCardDone() {
    for (auto gaps = emptySlots(selectedRow_); !gaps.empty(); gaps.pop_back()) {
        // Placing the card changes its state, and onCardChangeState then erases it from
        // selectedCards_, so back() is a different card next time.
        putCardIntoSlot(*gaps.back(), *selectedCards_.back());
    }
    rearrangeCardOnHand();
    checkAllRowValid();
    autoChangeSelectedRow();
}

void GPTRControlCardLayer::selectCardOneByOne(Card& card) {
    playSound(SoundEvent::CardSwitch);
    if (cardToSwitch_ == &card) return unmarkCardToSwitch();

    card.setSelectedOnRow(true);
    if (!cardToSwitch_) {
        cardToSwitch_ = &card;
        return;
    }
    // A reset stops this action, so it never outlives the two cards.
    run(sequence(delay(kSwitchDelay), call([this, first = cardToSwitch_, &card] { finishSwitch(*first, card); })));
}

void GPTRControlCardLayer::finishSwitch(Card& first, Card& second) {
    // The mark may have gone or the second card may have moved during the delay, so both are
    // checked again. A card in state OnRow is expected to have a slot, which is dereferenced here.
    if (cardToSwitch_ == &first && second.getState() == CardState::OnRow) {
        switchCardInSlot(first, *slotOf(second));
        // If the second card has itself become the marked one in the meantime, it keeps its
        // highlight.
        checkAllRowValid();
    } else if (cardToSwitch_ != &second) {
        second.setSelectedOnRow(false);
    }
}

void GPTRControlCardLayer::unmarkCardToSwitch() {
    // The member is cleared before the card is told, so a state change that comes back here finds
    // nothing left to unmark.
    if (cardToSwitch_) std::exchange(cardToSwitch_, nullptr)->setSelectedOnRow(false);
}

}  // namespace tresk

/*
 * Keeps a card's two sprites, decides which of them is seen and filters its touches. Each change
 * of a side or of the opened flag ends in showUpperSide(), so visibility is worked out in one
 * place. Size and bounds follow the visible side, and touches go to the owner's callback unless
 * the card is in action.
 */
#include "table_view/card.h"

#include "table_view/card_store.h"

namespace tresk {
namespace {

constexpr Color kDimColor{150, 150, 150};

}  // namespace

Card::Card() {
    setCascadeColor(true);
    setCascadeOpacity(true);
}

void Card::setCardIndex(int id) {
    cardIndex_ = id;
    setFront(id);
}

void Card::setFront(int id) {
    if (id >= 0) replaceSide(front_, CardStore::getInstance().getCardFront(id));
}

void Card::setBack() {
    replaceSide(back_, create<Sprite>(CardStore::getInstance().getFrame(CardStore::kBack)));
}

// Detaches the old sprite before taking the new one; a null replacement just removes the side.
void Card::replaceSide(RefPtr<Sprite>& side, RefPtr<Sprite> replacement) {
    if (side) side->removeFromParent();
    side = std::move(replacement);
    if (side) addChild(side);
    showUpperSide();
}

void Card::open() {
    opened_ = true;
    showUpperSide();
}

void Card::close() {
    opened_ = false;
    showUpperSide();
}

void Card::showUpperSide() {
    // A closed card without a back still shows its face.
    if (front_) front_->setVisible(opened_ || !back_);
    if (back_) back_->setVisible(!opened_);
}

void Card::setHighlightCard(bool highlighted) {
    if (!front_) return;
    front_->setFrame(
        CardStore::getInstance().getFrame(highlighted ? CardStore::kHighlightedFace : CardStore::kBlankFace));
}

void Card::setDim(bool dim) {
    onRowPropeties_.color = dim ? kDimColor : kWhite;
    setColor(onRowPropeties_.color);
}

void Card::reset() {
    stopAllActions();
    replaceSide(front_, nullptr);
    replaceSide(back_, nullptr);
    cardIndex_ = kNoCard;
    state_ = CardState::None;
    opened_ = inAction_ = false;
    touchCallback_ = nullptr;
    changeStateCallback_ = nullptr;
    touchBeganPosition_ = {};
    setTouchEnabled(false);
    setColor(kWhite);
    setOpacity(kOpaque);
    setRotation(0);
}

Size Card::getContentSize() const {
    if (isFaceUp()) return front_->getContentSize();
    return back_ && back_->isVisible() ? back_->getContentSize() : Node::getContentSize();
}

Rect Card::getLocalBounds() const {
    const Size size = getContentSize();
    // Centred on the origin: a side of 102 by 142 gives bounds starting at (-51, -71).
    return {-size.center(), size};
}

bool Card::onTouchBegan(Touch& touch) {
    if (inAction_) {
        // Keeps the touch from travelling on to whatever else would receive it.
        touch.stopPropagation();
        return false;
    }
    // Stored before the callback runs, so the owner can already read it there.
    touchBeganPosition_ = convertToNodeSpace(touch.location);
    return touchCallback_ && touchCallback_(*this, touch, TouchPhase::Began);
}

void Card::passOn(const Touch& touch, TouchPhase phase) {
    if (!inAction_ && touchCallback_) touchCallback_(*this, touch, phase);
}

}  // namespace tresk

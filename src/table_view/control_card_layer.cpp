/*
 * Builds the layer in which the hand is arranged, and deals, shows, sorts and resets that hand.
 * initLayout has to run first, because the other steps use the widgets and slots it finds. After
 * that, setCardOnHand creates hidden cards, and showPlayingLayout(true) places them and turns them
 * up one after another. Hiding the layer goes through resetPlayingLayout, which drops the cards
 * and every pointer to them. cards_ keeps the whole hand in its sorted order, while slots_ alone
 * tells which of those cards lie in a row.
 */
#include "table_view/control_card_layer.h"

#include <algorithm>

#include "bridge/firebase.h"
#include "client/layout_helpers.h"
#include "client/screen_fit.h"
#include "client/sound_manager.h"
#include "core/text_manager.h"
#include "engine/ui/text.h"
#include "rules/game_rule_helper.h"

namespace tresk {
namespace {

/// The depth of the hand's leftmost card.
constexpr int kHandZ = 20;

constexpr float kTurnUpDelay = 0.1f;
constexpr float kTurnUpInterval = 0.02f;
constexpr float kRowAppearInterval = 0.1f;
constexpr float kRowButtonsDelay = 0.4f;

}  // namespace

void GPTRControlCardLayer::initLayout(Size size) {
    setContentSize(size);
    setTouchEnabled(true);
    Widget* root = addLayoutRoot(*this, "ui/GameplayScene/GPTreskPlayingLayer.csb");
    content_ = root->find("LayoutContent");
    insetForSafeArea(*content_);
    handArea_ = root->find("LayoutCardOnHand");
    orderHint_ = root->find<Text>("TextOrderHint");
    initTRSlot();

    const auto button = [root](std::string_view name, std::function<void()> action) {
        Widget* found = root->find<Widget>(name);
        found->onClick([action = std::move(action)] {
            action();
            playSound(SoundEvent::ButtonClick);
        });
        return found;
    };
    doneButton_ = button("ButtonDone", [this] { onDoneButtonClick(); });
    autoButton_ = button("ButtonAutoVask", [this] { onAutoVaskButtonClick(); });
    sortButton_ = button("ButtonSort", [this] { onSortButtonClick(); });
    button("ButtonTutorial", [this] { onTutorialButtonClick(); });
    // Comes after the slots and buttons are bound, because it judges the rows, and that shows or
    // hides Done and the order hint.
    changeLanguage();
    resetPlayingLayout();
}

void GPTRControlCardLayer::initTRSlot() {
    auto slot = slots_.begin();
    for (int row = 0; row < kRowCount; ++row) {
        rows_[row].bind(
            *content_, row, [this, row] { onRowClick(row); }, [this, row] { onClearButtonClick(row); });
        // Names in the layout count from 1, so row 0, column 0 is Row_1_Col_1. The iterator runs
        // on across the rows, so the row sizes must add up to the size of slots_.
        for (int column = 0; column < kRowSizes[row]; ++column) {
            *slot++ = {.layout = content_->find(fmt::format("Row_{}_Col_{}", row + 1, column + 1)), .rowIndex = row};
        }
    }
}

void GPTRControlCardLayer::onTutorialButtonClick() {
    if (tutorialCallback_) tutorialCallback_();
    Firebase::logOpenTutorial();
}

void GPTRControlCardLayer::changeLanguage() {
    orderHint_->setText(text(TextId::RulesOrder));
    setCaption(*doneButton_, text(TextId::Done));
    setCaption(*autoButton_, text(TextId::AutoArrange));
    setCaption(*sortButton_, text(TextId::Sort));
    // Judging the rows again also sets the category name of each row that has cards, after the
    // language has changed.
    checkAllRowValid();
}

std::vector<Vec2> GPTRControlCardLayer::getListPositionOfSlot() const {
    std::vector<Vec2> positions;
    positions.reserve(slots_.size());
    for (const TRSlot& slot : slots_) positions.push_back(slot.layout->getWorldPosition());
    return positions;
}

std::vector<CardProperty> GPTRControlCardLayer::getPositionDealCard() const {
    std::vector<CardProperty> places;
    places.reserve(kHandSize);
    for (int i = 0; i < kHandSize; ++i) {
        places.push_back(
            {.position = content_->convertToWorldSpace(placeInHand(i, kHandSize)), .zOrder = i, .size = kCardSize});
    }
    return places;
}

/// A smaller hand keeps the spacing of the full one, and shrinks towards its centre.
Vec2 GPTRControlCardLayer::placeInHand(int index, int count) const {
    const float step = (handArea_->getContentSize().width - kCardSize.width) / (kHandSize - 1);
    const Vec2 center = content_->convertToNodeSpace(handArea_->getWorldPosition());
    // With an area 1300 wide and cards 100 wide, the step is 1200 / 12 = 100. A full hand then
    // runs from -600 to 600 around the centre, and a hand of three lies at -100, 0 and 100.
    return center + Vec2{step * static_cast<float>(2 * index - (count - 1)) / 2, 0};
}

void GPTRControlCardLayer::setCardOnHand(const CardList& ids) {
    if (ids.size() != kHandSize) return;
    resetPlayingLayout();
    // The reset has just put the sort mode back to ByRank, and sortCards is the order that goes
    // with it.
    for (const int id : GameRuleHelper::sortCards(ids)) {
        Card* card = content_->addChild(create<Card>());
        card->setCardIndex(id);
        card->setBack();
        // Stays hidden until placeCardOnHand, and showPlayingLayout reads this to tell whether the
        // hand has been laid out.
        card->setVisible(false);
        card->setTouchCallback([this](Card& touched, const Touch& touch, TouchPhase phase) {
            onCardTouch(touched, touch, phase);
            return true;
        });
        // Lets the layer drop a card from the selection and from a pending swap whenever its state
        // changes.
        card->setChangeStateCallback([this](Card& changed, CardState) { onCardChangeState(changed); });
        cards_.push_back(card);
    }
}

void GPTRControlCardLayer::showPlayingLayout(bool show) {
    setVisible(show);
    if (!show) return resetPlayingLayout();
    // Showing a layer that is already laid out must not pull cards out of their rows, so the first
    // card's visibility stands for the whole hand. Without cards the rows still play their
    // appearance.
    const bool laidOut = !cards_.empty() && cards_.front()->isVisible();
    if (laidOut) return;
    placeCardOnHand();
    playTableAppearAnimation();
}

void GPTRControlCardLayer::resetPlayingLayout() {
    cardToSwitch_ = nullptr;
    hoverSlot_ = nullptr;
    selectedCards_.clear();
    for (TRSlot& slot : slots_) slot.card = nullptr;
    // The marks, the selection and the slots are emptied before this, so nothing in the layer
    // points to a removed card.
    for (Card* card : std::exchange(cards_, {})) card->removeFromParent();
    // Cancels a swap that is still waiting and holds references to two of the removed cards.
    stopAllActions();
    sortMode_ = SortMode::ByRank;
    autoButton_->setVisible(false);
    sortButton_->setVisible(false);
    // Works only because the slots are already empty, since setRowSelected ignores a full row.
    setRowSelected(0);
    checkAllRowValid();
}

void GPTRControlCardLayer::placeCardOnHand() {
    for (int i = 0; i < std::ssize(cards_); ++i) {
        Card& card = *cards_[i];
        const CardProperty& place =
            card.getOnHandPropeties() = {.position = placeInHand(i, kHandSize), .zOrder = kHandZ + i};
        card.setState(CardState::OnHand);
        card.setPosition(place.position);
        card.setLocalZOrder(place.zOrder);
        card.setVisible(true);

        // A card takes touches only once it is face up. The Auto and Sort buttons wait for the
        // last card of a full hand.
        const Action turnUp = call([this, &card, last = i == kHandSize - 1] {
            card.open();
            card.setTouchEnabled(true);
            if (!last) return;
            autoButton_->setVisible(true);
            sortButton_->setVisible(true);
        });
        // The first card turns after 0.1 seconds and the thirteenth after 0.1 + 12 * 0.02 = 0.34
        // seconds.
        card.run(sequence(delay(kTurnUpDelay + kTurnUpInterval * static_cast<float>(i)), turnUp));
    }
}

void GPTRControlCardLayer::playTableAppearAnimation() {
    // Row 0 starts to grow after 0.1 seconds, row 1 after 0.2 and row 2 after 0.3; the row views
    // are given 0.4.
    for (const TRSlot& slot : slots_) growIn(*slot.layout, kRowAppearInterval * static_cast<float>(slot.rowIndex + 1));
    for (RowView& row : rows_) row.appear(kRowButtonsDelay);
}

void GPTRControlCardLayer::rearrangeCardOnHand() {
    // Works on a copy, because cards_ must go on holding the cards that lie in rows as well.
    Cards hand = cards_;
    std::erase_if(hand, [this](const Card* card) { return slotOf(*card); });
    const int count = static_cast<int>(hand.size());
    for (int i = 0; i < count; ++i) hand[i]->rearrangeOnHand(placeInHand(i, count).x, kHandZ + i);
}

void GPTRControlCardLayer::onSortButtonClick() {
    sortMode_ = sortMode_ == SortMode::ByRank ? SortMode::BySuit : SortMode::ByRank;
    sortCardsOnHand();
}

void GPTRControlCardLayer::sortCardsOnHand() {
    const auto sort = sortMode_ == SortMode::ByRank ? GameRuleHelper::sortCards : GameRuleHelper::sortCardsBySuit;
    // Cards in rows are sorted along with the rest, so one that returns to the hand goes to its
    // proper place in the current order.
    cards_ = inOrderOf(sort(idsOf(cards_)));
    rearrangeCardOnHand();
}

CardList GPTRControlCardLayer::idsOf(const Cards& cards) {
    CardList ids;
    for (const Card* card : cards) ids.push_back(card->getCardIndex());
    return ids;
}

GPTRControlCardLayer::Cards GPTRControlCardLayer::inOrderOf(const CardList& ids) const {
    Cards ordered = cards_;
    // Sorts by where each id stands in the list. With ids {7, 3}, cards 3, 7, 9 become 7, 3, 9: an
    // id that is not listed compares as the end and goes last.
    std::ranges::stable_sort(ordered, {},
                             [&](const Card* card) { return std::ranges::find(ids, card->getCardIndex()); });
    return ordered;
}

}  // namespace tresk

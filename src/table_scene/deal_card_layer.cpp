/*
 * Animates a deal with one sprite for each card of the deck, made once and used again for later
 * deals. reset puts the sprites back on the stack, and onPlayAnimation then gives each dealt card
 * its own delayed sequence. Slots, hand places and callbacks must be set before
 * playDealCardAnimation, which reads them as it builds the sequences or during the flight.
 */
#include "table_scene/deal_card_layer.h"

#include <algorithm>

#include "rules/card.h"
#include "table_view/card_store.h"

namespace tresk {
namespace {

constexpr float kStackCardWidth = 75;
constexpr Vec2 kStackStep{-0.2f, 0.3f};

// The number of full hands in the deck. Capping the seats at it keeps the deal within cards_.
constexpr int kMostSeats = kDeckSize / kHandSize;
constexpr int kManySeats = 3;
constexpr float kManySeatsInterval = 0.025f;
constexpr float kFewSeatsInterval = 0.04f;

constexpr float kSecondsPerHalfScreen = 0.3f;
constexpr float kHalfTurn = 180;
constexpr float kGrowSeconds = 0.1f;
constexpr float kRestackDelay = 0.05f;
/// The share of its flight after which an opponent's card begins to fade.
constexpr float kFadeShare = 0.4f;
constexpr float kFadeSeconds = 0.2f;

float scaleForWidth(const Node& card, float width) {
    const float ownWidth = card.getContentSize().width;
    return ownWidth > 0 ? width / ownWidth : 1;
}

// Order 0 lies below the whole stack, whose lowest card has order 1, so a fading card does not
// cover it.
void onCardMoveToPlace(Sprite& card) {
    card.setLocalZOrder(0);
    card.run(fadeOut(kFadeSeconds));
}

void notify(const DealCardLayer::Callback& callback) {
    if (callback) callback();
}

}  // namespace

RefPtr<DealCardLayer> DealCardLayer::createLayerForGame(Size size, Vec2 position, std::vector<Vec2> slotPositions,
                                                        int mainSlot, Vec2 deckCenter, int cardBackId) {
    RefPtr<DealCardLayer> layer = create<DealCardLayer>();
    layer->setContentSize(size);
    layer->setPosition(position);
    layer->setListSlotPos(std::move(slotPositions), mainSlot);
    layer->deckCenter_ = deckCenter;

    const RefPtr<SpriteFrame> back =
        CardStore::getInstance().getFrame(CardStore::getCardBackSpriteNameFromID(cardBackId));
    for (int i = 0; i < kDeckSize; ++i) layer->cards_.push_back(layer->addChild(create<Sprite>(back)));
    layer->reset();
    return layer;
}

void DealCardLayer::setListSlotPos(std::vector<Vec2> slotPositions, int mainSlot) {
    slotPositions_ = std::move(slotPositions);
    mainSlot_ = mainSlot;
}

void DealCardLayer::setDealCardCallback(Callback beforeDeal, Callback onEachCard, Callback afterDeal) {
    beforeDeal_ = std::move(beforeDeal);
    onEachCard_ = std::move(onEachCard);
    afterDeal_ = std::move(afterDeal);
}

void DealCardLayer::prepareDeal() {
    setVisible(true);
    reset();
}

void DealCardLayer::reset() {
    int height = kDeckSize;
    for (Sprite* card : cards_) {
        card->stopAllActions();
        // The order is taken before the decrement and the offset after it. In a deck of 52 the
        // first card gets order 52 and an offset of 51 steps, (-10.2, 15.3), while the last gets
        // order 1 and no offset.
        card->setLocalZOrder(height--);
        card->setPosition(deckCenter_ + kStackStep * static_cast<float>(height));
        card->setOpacity(kOpaque);
        card->setRotation(0);
        card->setScale(scaleForWidth(*card, kStackCardWidth));
    }
}

// The layer is not made visible here; prepareDeal does that.
void DealCardLayer::playDealCardAnimation() {
    reset();
    notify(beforeDeal_);
    onPlayAnimation();
}

void DealCardLayer::onPlayAnimation() {
    const int seats = std::min(static_cast<int>(slotPositions_.size()), kMostSeats);
    // Four seats take 52 cards at 0.025 s, so the last leaves after 1.3 s; two seats take 26 at
    // 0.04 s, which is 1.04 s.
    const float interval = seats >= kManySeats ? kManySeatsInterval : kFewSeatsInterval;
    const int count = seats * kHandSize;
    for (int dealt = 0; dealt < count; ++dealt) {
        Sprite& card = *cards_[dealt];
        // With four seats, card 6 belongs to round 1 and seat 2.
        const int round = dealt / seats;
        const int seat = dealt % seats;
        // A card of the player's that has no place in mainUserCardProperties_ flies to the seat
        // and fades like the others.
        const bool toHand = seat == mainSlot_ && round < std::ssize(mainUserCardProperties_);
        std::vector<Action> steps{
            delay(static_cast<float>(dealt + 1) * interval),
            call([&card] { card.setRotation(-kHalfTurn); }),
            toHand ? flightToHand(card, mainUserCardProperties_[round], round)
                   : flightToSeat(card, slotPositions_[seat]),
        };
        // Only the card dealt last carries this call, after its own flight. With no seats there is
        // no such card and afterDeal_ does not run.
        if (dealt == count - 1) steps.push_back(call([this] { notify(afterDeal_); }));
        card.run(sequence(std::move(steps)));
    }
}

Action DealCardLayer::flightToHand(Sprite& card, const CardProperty& place, int round) {
    // The card keeps its stack order for a moment as it leaves, then takes its round as order, so
    // later cards lie over earlier ones in the hand.
    const Action restack = sequence(delay(kRestackDelay), call([&card, round] { card.setLocalZOrder(round); }));
    return sequence(
        call([this] { notify(onEachCard_); }),
        spawn(flightTo(place.position), scaleTo(kGrowSeconds, scaleForWidth(card, place.size.width)), restack));
}

Action DealCardLayer::flightToSeat(Sprite& card, Vec2 seat) const {
    const Action flight = flightTo(seat);
    // The fade starts as a separate action on the card, so the sequence does not wait for it.
    const Action vanish = call([&card] { onCardMoveToPlace(card); });
    return spawn(flight, sequence(delay(kFadeShare * flight.duration()), vanish));
}

Action DealCardLayer::flightTo(Vec2 target) const {
    // In a layer 720 high, a target 500 away is 1.39 half screens off, which rounds down to 1 and
    // gives 2 * 0.3 = 0.6 s. The nearest target still takes 0.3 s.
    const float halfScreens = (target - deckCenter_).length() / (getContentSize().height / 2);
    const float seconds = (std::floor(halfScreens) + 1) * kSecondsPerHalfScreen;
    return easeCubicOut(spawn(moveTo(seconds, target), rotateBy(seconds, kHalfTurn)));
}

}  // namespace tresk

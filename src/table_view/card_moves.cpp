/*
 * Moves one card between the hand, the finger and a slot of the rows. A flight sets the new state
 * first and animates afterwards, with inAction_ true from beginFlight to endFlight; in that time
 * selecting, holding, dragging and switch hints are ignored. Moves carry tags, so that a new one
 * can stop those it replaces. The resting places live in onHandPropeties_ and onRowPropeties_, and
 * the flights aim at them.
 */
#include "table_view/card.h"

namespace tresk {
namespace {

enum ActionTag { kLiftTag = 101, kHoldTag, kToHandTag, kSwitchHintTag, kToSlotTag, kSlideTag, kShakeTag };

// The cards of the hand lie between the slots and the dragged card.
constexpr int kInSlotZ = 15;
constexpr int kOverSlotZ = 16;
constexpr int kPickedUpZ = 40;
// A card sent back with Flight::Above passes even over the dragged one.
constexpr int kAboveAllZ = 41;

constexpr float kMoveSeconds = 0.1f;
constexpr float kPopSeconds = 0.05f;
constexpr float kHoldSeconds = 0.2f;
constexpr float kShakeSeconds = 0.15f;
constexpr float kShakeDegrees = 4;

constexpr Vec2 kSelectedLift{0, 20};
constexpr Vec2 kSwitchHintLift{0, 10};
constexpr float kSelectedPop = 1.2f;
constexpr float kPickedUpScale = 1.1f;
constexpr int kPickedUpOpacity = 240;

}  // namespace

void Card::setSelected(bool selected) {
    if (inAction_ || selected == (state_ == CardState::Selected)) return;
    if (!selected) return backToHand(Flight::Level);

    stopAllChangeStateAction();
    setRotation(0);
    setColor(kWhite);
    // Must come before placeInHand below, which adds the lift only in this state. It is set
    // directly, so the state callback is not told of a selection.
    state_ = CardState::Selected;
    const Action pop = sequence(scaleBy(kPopSeconds, kSelectedPop), scaleTo(kPopSeconds, onHandPropeties_.scale));
    run(spawn(moveTo(kPopSeconds, placeInHand()), pop), kLiftTag);
}

// The steps follow one another, so the card counts as in action for 3 x 0.1 = 0.3 seconds.
void Card::backToHand(Flight flight) {
    beginFlight(CardState::OnHand, onHandPropeties_.color);
    if (flight == Flight::Above) setLocalZOrder(kAboveAllZ);
    run(sequence(moveTo(kMoveSeconds, onHandPropeties_.position),
                 call([this] { setLocalZOrder(onHandPropeties_.zOrder); }),
                 scaleTo(kMoveSeconds, onHandPropeties_.scale), fadeTo(kMoveSeconds, onHandPropeties_.opacity),
                 call([this] { endFlight(); })),
        kToHandTag);
}

void Card::rearrangeOnHand(float x, int zOrder) {
    const bool moves = x != onHandPropeties_.position.x;
    // The new place is stored even for a card that is away from the hand, so that a later
    // backToHand lands there.
    onHandPropeties_.position.x = x;
    onHandPropeties_.zOrder = zOrder;
    if (state_ != CardState::OnHand && state_ != CardState::Selected) return;

    // A running flight has its old target built in, so it is started again towards the new one.
    if (inAction_ && moves) return backToHand(Flight::Above);
    setLocalZOrder(zOrder);
    if (!moves) return;
    // Moves add up, so an unfinished lift would carry the card past its place.
    stopAction(kLiftTag);
    stopAction(kSlideTag);
    // A lift stopped halfway would leave the card at an in-between size.
    setScale(onHandPropeties_.scale);
    run(easeExponentialOut(moveTo(kMoveSeconds, placeInHand())), kSlideTag);
}

Vec2 Card::placeInHand() const {
    return state_ == CardState::Selected ? onHandPropeties_.position + kSelectedLift : onHandPropeties_.position;
}

void Card::setOnRow() {
    beginFlight(CardState::OnRow, onRowPropeties_.color);
    setOpacity(onRowPropeties_.opacity);
    setLocalZOrder(kOverSlotZ);
    const Action land = call([this] {
        setLocalZOrder(kInSlotZ);
        endFlight();
    });
    run(sequence(easeExponentialOut(moveTo(kMoveSeconds, onRowPropeties_.position)),
                 scaleTo(kPopSeconds, onRowPropeties_.scale), land),
        kToSlotTag);
}

void Card::beginFlight(CardState destination, Color color) {
    stopAllChangeStateAction();
    setShaking(false);
    setColor(color);
    // Set before changeState, so that the callback already finds the card in flight.
    inAction_ = true;
    changeState(destination);
}

void Card::endFlight() {
    inAction_ = false;
    setSelectedOnRow(false);
}

void Card::countTimeForPickup() {
    if (!inAction_) run(sequence(delay(kHoldSeconds), call([this] { timeForPickUpFinish(); })), kHoldTag);
}

void Card::cancelCountTimeForPickUp() {
    stopAction(kHoldTag);
}

void Card::timeForPickUpFinish() {
    // Checked again because the card may have changed during the hold.
    if (!inAction_ && state_ != CardState::None && state_ != CardState::PickedUp) setPickUpState();
}

// Leaves inAction_ false, so the card can follow the finger at once.
void Card::setPickUpState() {
    setSelectedOnRow(false);
    stopAllChangeStateAction();
    setColor(kWhite);
    setOpacity(kPickedUpOpacity);
    setLocalZOrder(kPickedUpZ);
    run(scaleBy(kPopSeconds, kPickedUpScale));
    setShaking(true);
    changeState(CardState::PickedUp);
}

void Card::setCardPositionWithTouchPoint(Vec2 point) {
    if (!inAction_) setPosition(point - touchBeganPosition_);
}

void Card::setSelectedOnRow(bool selected) {
    // Shaking is touched only on a real change, so repeated calls do not restart it.
    if (std::exchange(selectedOnRow_, selected) != selected) setShaking(selected);
}

void Card::setReadyToSwitchCard(bool ready) {
    if (inAction_) return;
    stopAction(kSwitchHintTag);
    // Both targets are fixed points, so repeated hints do not add up.
    run(moveTo(kMoveSeconds, ready ? onRowPropeties_.position + kSwitchHintLift : onRowPropeties_.position),
        kSwitchHintTag);
    // When the hint ends, a card selected on its row goes on shaking.
    setShaking(ready || selectedOnRow_);
    setLocalZOrder(ready ? kOverSlotZ : kInSlotZ);
}

void Card::changeState(CardState state) {
    state_ = state;
    if (changeStateCallback_) changeStateCallback_(*this, state);
}

void Card::setShaking(bool shaking) {
    stopAction(kShakeTag);
    // A shake can be stopped at any tilt up to 4 degrees, so the card is straightened here.
    setRotation(0);
    if (!shaking) return;
    run(repeatForever(sequence(rotateTo(kShakeSeconds, kShakeDegrees), rotateTo(kShakeSeconds, -kShakeDegrees))),
        kShakeTag);
}

void Card::stopAllChangeStateAction() {
    // kShakeTag is left out: a shake lasts until setShaking ends it.
    for (const int tag : {kSlideTag, kLiftTag, kHoldTag, kToHandTag, kSwitchHintTag, kToSlotTag}) stopAction(tag);
}

}  // namespace tresk

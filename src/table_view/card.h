#pragma once

#include <functional>

#include "bridge/prelude.h"
#include "engine/scene/sprite.h"

namespace tresk {

inline constexpr Size kCardSize{102, 142};

/// Where and how a card sits when it is at rest.
struct CardProperty {
    float scale = 1;
    Vec2 position;
    int opacity = kOpaque;
    Color color = kWhite;
    int zOrder = 0;
    Size size;
};

enum class CardState : int { None, OnHand, PickedUp, OnRow, Selected };

/// One playing card, centred on its position. It shows its face or its back, animates its moves between the hand and
/// the rows, and leaves every touch to its owner.
class Card : public Node {
public:
    static constexpr int kNoCard = -1;

    /// The way back to the hand: at the card's present depth, or over all the others.
    enum class Flight { Level, Above };

    /// Its answer to Began claims the touch.
    using TouchCallback = std::function<bool(Card&, const Touch&, TouchPhase)>;
    using ChangeStateCallback = std::function<void(Card&, CardState)>;

    Card();

    // Face and back

    int getCardIndex() const { return cardIndex_; }
    void setCardIndex(int id);
    /// An id below 0 keeps the present face.
    void setFront(int id);
    void setBack();
    void open();
    void close();
    /// Opened, or without a back to hide the face.
    bool isFaceUp() const { return front_ && front_->isVisible(); }
    void setHighlightCard(bool highlighted);
    /// The card stays so when it moves to another slot.
    void setDim(bool dim);
    /// Leaves a card without id, face, back, state or callbacks.
    void reset();

    Size getContentSize() const override;
    Rect getLocalBounds() const override;

    // Touch; see also Node::setTouchEnabled()

    void setTouchCallback(TouchCallback callback) { touchCallback_ = std::move(callback); }
    /// Told when the card leaves for the hand or a slot, and when it is picked up.
    void setChangeStateCallback(ChangeStateCallback callback) { changeStateCallback_ = std::move(callback); }
    /// In the card's own coordinates.
    Vec2 getTouchBeganPosition() const { return touchBeganPosition_; }

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override { passOn(touch, TouchPhase::Moved); }
    void onTouchEnded(Touch& touch) override { passOn(touch, TouchPhase::Ended); }
    void onTouchCancelled(Touch& touch) override { passOn(touch, TouchPhase::Cancelled); }

    // Moves. A card in flight ignores the finger, but a new destination always takes over from the old one.

    CardProperty& getOnHandPropeties() { return onHandPropeties_; }
    CardProperty& getOnRowPropeties() { return onRowPropeties_; }
    CardState getState() const { return state_; }
    void setState(CardState state) { state_ = state; }
    bool isInAction() const { return inAction_; }

    /// Lifts a card of the hand, or lowers it again.
    void setSelected(bool selected);
    void backToHand(Flight flight);
    /// Gives the card another place in the hand; it goes there now if it is on the hand.
    void rearrangeOnHand(float x, int zOrder);
    void setOnRow();
    /// Picks the card up after a short hold.
    void countTimeForPickup();
    void cancelCountTimeForPickUp();
    void timeForPickUpFinish();
    /// Keeps the spot by which the card is held under `point`, which is in the parent's coordinates.
    void setCardPositionWithTouchPoint(Vec2 point);
    /// Shakes the card, as one of two that are about to change places.
    void setSelectedOnRow(bool selected);
    /// Raises and shakes a card in a slot while another is dragged over it.
    void setReadyToSwitchCard(bool ready);

private:
    void replaceSide(RefPtr<Sprite>& side, RefPtr<Sprite> replacement);
    void showUpperSide();
    void passOn(const Touch& touch, TouchPhase phase);

    void setPickUpState();
    void beginFlight(CardState destination, Color color);
    void endFlight();
    void changeState(CardState state);
    void setShaking(bool shaking);
    void stopAllChangeStateAction();
    Vec2 placeInHand() const;

    CardProperty onHandPropeties_;
    CardProperty onRowPropeties_;
    RefPtr<Sprite> front_;
    RefPtr<Sprite> back_;
    TouchCallback touchCallback_;
    ChangeStateCallback changeStateCallback_;
    Vec2 touchBeganPosition_;
    int cardIndex_ = kNoCard;
    CardState state_ = CardState::None;
    bool opened_ = false;
    bool selectedOnRow_ = false;
    bool inAction_ = false;
};

}  // namespace tresk

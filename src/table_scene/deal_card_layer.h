#pragma once

#include <functional>
#include <vector>

#include "engine/scene/layer.h"
#include "table_view/card.h"

namespace tresk {

/// The deal: 13 cards fly from a stack to every seat in turn. The player's land in the hand; the others fade on the
/// way.
class DealCardLayer : public Layer {
public:
    using Callback = std::function<void()>;

    static RefPtr<DealCardLayer> createLayerForGame(Size size, Vec2 position, std::vector<Vec2> slotPositions,
                                                    int mainSlot, Vec2 deckCenter, int cardBackId);

    /// The seats in the order of dealing, and which of them is the player's.
    void setListSlotPos(std::vector<Vec2> slotPositions, int mainSlot);
    /// `onEachCard` runs as each of the player's cards leaves the stack. Any of the three may be empty.
    void setDealCardCallback(Callback beforeDeal, Callback onEachCard, Callback afterDeal);
    void setListDealCardPropertyOfMainUser(std::vector<CardProperty> places) {
        mainUserCardProperties_ = std::move(places);
    }

    /// Shows the layer with its stack whole.
    void prepareDeal();
    /// Stops a deal under way and rebuilds the stack.
    void reset();
    void playDealCardAnimation();

private:
    void onPlayAnimation();
    Action flightToHand(Sprite& card, const CardProperty& place, int round);
    Action flightToSeat(Sprite& card, Vec2 seat) const;
    Action flightTo(Vec2 target) const;

    /// The top of the stack first.
    std::vector<Sprite*> cards_;
    std::vector<Vec2> slotPositions_;
    std::vector<CardProperty> mainUserCardProperties_;
    Vec2 deckCenter_;
    int mainSlot_ = 0;
    Callback beforeDeal_;
    Callback onEachCard_;
    Callback afterDeal_;
};

}  // namespace tresk

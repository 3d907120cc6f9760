#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/layer.h"
#include "rules/card.h"
#include "table_view/card.h"
#include "table_view/row_view.h"

namespace tresk {

/// Where the player sets the 13 dealt cards into the three rows: by dragging, by tapping cards of the hand into the
/// selected row, by tapping two placed cards to swap them, or automatically. Done shows while the rows are full and in
/// order. Row 0 is the bottom row, which must be the strongest.
class GPTRControlCardLayer : public Layer {
public:
    void initLayout(Size size);
    /// Receives the 13 ids, row by row.
    void setControlCardDoneCallback(std::function<void(const CardList&)> callback) {
        doneCallback_ = std::move(callback);
    }
    /// Called when the player asks for the rules.
    void setTutorialCallback(std::function<void()> callback) { tutorialCallback_ = std::move(callback); }
    void changeLanguage();

    /// The centres of the 13 slots in the world, row by row.
    std::vector<Vec2> getListPositionOfSlot() const;
    /// The 13 places of the hand in the world, from the left.
    std::vector<CardProperty> getPositionDealCard() const;

    /// The next hand to arrange; anything but 13 ids is ignored.
    void setCardOnHand(const CardList& ids);
    /// Showing lays the hand out; hiding resets the layer.
    void showPlayingLayout(bool show);
    void resetPlayingLayout();
    void reset() { resetPlayingLayout(); }

    bool onTouchBegan(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;

private:
    using Cards = std::vector<Card*>;

    enum class SortMode { BySuit, ByRank };

    /// A place for one card in a row.
    struct TRSlot {
        Node* layout = nullptr;
        Card* card = nullptr;
        int rowIndex = 0;
    };

    // Layout and hand
    void initTRSlot();
    Vec2 placeInHand(int index, int count) const;
    void placeCardOnHand();
    void playTableAppearAnimation();
    void rearrangeCardOnHand();
    void onSortButtonClick();
    void sortCardsOnHand();
    void onTutorialButtonClick();
    static CardList idsOf(const Cards& cards);
    /// All the cards, in the order of the ids.
    Cards inOrderOf(const CardList& ids) const;

    // Touch and selection
    void onCardTouch(Card& card, const Touch& touch, TouchPhase phase);
    void onCardChangeState(Card& card);
    void dragCard(Card& card, Vec2 finger);
    void releaseCard(Card& card);
    void dropCard(Card& card);
    void setHoverSlot(TRSlot* slot);
    void selectCard(Card& card);
    void onSelectCardDone();
    void selectCardOneByOne(Card& card);
    void finishSwitch(Card& first, Card& second);
    void unmarkCardToSwitch();

    // Slots
    TRSlot* getSlotOnTouchPoint(Vec2 world);
    TRSlot* slotOf(const Card& card);
    std::vector<TRSlot*> emptySlots(int row);
    void putCardIntoSlot(TRSlot& slot, Card& card);
    void putCardsBackToHand(const Cards& cards, Card::Flight flight);
    void switchCardInSlot(Card& card, TRSlot& target);
    void onClearButtonClick(int row);
    void clearRow(int row);
    void onRowClick(int row);
    void setRowSelected(int row);
    void highlightRow(std::optional<int> row);
    void autoChangeSelectedRow();

    // Evaluation and submission
    Cards getCardOnRow(int row) const;
    bool isRowFull(int row) const;
    Combination getCardHandResOfRow(int row) const;
    void checkAllRowValid();
    void highlightCardOnRow(int row, const Combination& result);
    void setRowValid(int row, bool valid);
    void onValidChange();
    void onAutoVaskButtonClick();
    void putAllCardIntoSlot(const CardList& ids);
    void onDoneButtonClick();
    void sendCardDone();

    Node* content_ = nullptr;
    Node* handArea_ = nullptr;
    /// Stands in for Done while the rows are full but out of order.
    Text* orderHint_ = nullptr;
    Node* doneButton_ = nullptr;
    Node* autoButton_ = nullptr;
    Node* sortButton_ = nullptr;
    std::array<RowView, kRowCount> rows_;
    /// Row by row, from the left. A card is in the hand exactly when no slot holds it.
    std::array<TRSlot, kHandSize> slots_;

    /// All 13, in the order of the hand; they are children of content_.
    Cards cards_;
    /// In the order in which they were tapped.
    Cards selectedCards_;
    /// The first card of a swap by two taps.
    Card* cardToSwitch_ = nullptr;
    /// The occupied slot under the dragged card.
    TRSlot* hoverSlot_ = nullptr;
    int selectedRow_ = 0;
    SortMode sortMode_ = SortMode::ByRank;

    std::function<void(const CardList&)> doneCallback_;
    std::function<void()> tutorialCallback_;
};

}  // namespace tresk

#pragma once

#include <algorithm>
#include <stdexcept>

#include "engine/ui/text.h"
#include "table_view/control_card_layer.h"

namespace tresk {

/// The arranging layer as a player sees it. Slots count row by row from the bottom left, 0 to 12.
class ArrangingScreen {
public:
    explicit ArrangingScreen(GPTRControlCardLayer& layer) : layer_(layer), slots_(layer.getListPositionOfSlot()) {}

    /// In drawing order.
    std::vector<Card*> cards() const {
        std::vector<Card*> found;
        for (const auto& child : layer_.find("LayoutContent")->getChildren()) {
            if (auto* card = dynamic_cast<Card*>(child.get())) found.push_back(card);
        }
        return found;
    }

    Card& card(int id) const {
        for (Card* each : cards()) {
            if (each->getCardIndex() == id) return *each;
        }
        throw std::runtime_error("no card " + std::to_string(id));
    }

    Vec2 slot(int index) const { return slots_.at(index); }

    /// The slot that a point is the centre of, or -1.
    int slotAt(Vec2 point) const {
        const auto found = std::ranges::find_if(slots_, [=](Vec2 each) { return (each - point).length() < 0.1f; });
        return found == slots_.end() ? -1 : static_cast<int>(found - slots_.begin());
    }

    /// The ids lying in a row, from the left.
    CardList row(int index) const {
        CardList ids;
        for (int column = 0; column < kRowSizes.at(index); ++column) {
            for (const Card* each : cards()) {
                if (slotAt(each->getWorldPosition()) == index * kLongRowSize + column)
                    ids.push_back(each->getCardIndex());
            }
        }
        return ids;
    }

    /// The ids outside the slots, the undermost first.
    CardList hand() const {
        CardList ids;
        for (const Card* each : cards()) {
            if (slotAt(each->getWorldPosition()) < 0) ids.push_back(each->getCardIndex());
        }
        return ids;
    }

    /// A spot of the card that shows even in a full hand, a little left of its centre.
    Vec2 grip(int id) const { return card(id).getWorldPosition() + kGrip; }
    /// Where a finger that holds a card by its grip puts it on the slot.
    Vec2 gripOver(int slotIndex) const { return slot(slotIndex) + kGrip; }

    /// Empty when hidden.
    std::string label(int row) const {
        const Text* label = layer_.find("LayoutCardHandString" + std::to_string(row + 1))->find<Text>("TextCardHand");
        return label->isShown() ? label->getText() : "";
    }

    /// A sign for each row from the bottom: '+' right, '-' wrong, '.' unmarked.
    std::string marks() const {
        std::string signs;
        for (int row = 0; row < kRowCount; ++row)
            signs += shows(row, "ImageRight") ? '+' : shows(row, "ImageWrong") ? '-' : '.';
        return signs;
    }

    /// -1 for none.
    int selectedRow() const {
        for (int row = 0; row < kRowCount; ++row) {
            if (shows(row, "ImageSelected")) return row;
        }
        return -1;
    }

    bool showsDone() const { return layer_.find("ButtonDone")->isShown(); }

private:
    static constexpr Vec2 kGrip{-28, 0};

    bool shows(int row, std::string_view name) const {
        return layer_.find("Row_" + std::to_string(row + 1))->find(name)->isShown();
    }

    GPTRControlCardLayer& layer_;
    std::vector<Vec2> slots_;
};

}  // namespace tresk

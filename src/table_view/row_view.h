#pragma once

#include <functional>

#include "bridge/prelude.h"
#include "rules/card.h"

namespace engine {
class CheckBox;
class Node;
class Text;
class Widget;
}  // namespace engine

namespace tresk {

/// The widgets of one row of the arranging layer: its frame, its label, its tick and its clear button.
class RowView {
public:
    enum class Verdict { Empty, Wrong, Right };

    /// Finds the widgets of the row (0 to 2) under `root`, which must outlive the view.
    void bind(Node& root, int row, std::function<void()> onSelect, std::function<void()> onClear);

    void setSelected(bool selected);
    /// Names the category, with the points that it wins in this row.
    void setCardHandStringOnRow(CardHand category);
    void setVerdict(Verdict verdict);
    bool isRight() const;
    /// Lets the clear button and the tick grow into place.
    void appear(float delaySeconds);

private:
    int row_ = 0;
    Widget* frame_ = nullptr;
    Node* label_ = nullptr;
    Text* category_ = nullptr;
    CheckBox* tick_ = nullptr;
    Widget* clearButton_ = nullptr;
};

/// Grows a node from nothing to its full size.
void growIn(Node& node, float delaySeconds);

}  // namespace tresk

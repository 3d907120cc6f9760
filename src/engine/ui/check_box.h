#pragma once

#include "engine/ui/button.h"

namespace engine {

/// A box that a click ticks and clears. The mark is drawn over the box's picture, at the same scale.
class CheckBox : public Button {
public:
    CheckBox() = default;

    bool isSelected() const { return selected_; }
    /// Does not call the handler.
    void setSelected(bool selected) { selected_ = selected; }
    void setMarkPicture(std::string_view picture);
    /// Called with the new state after a click has changed it.
    void onToggle(std::function<void(bool)> handler) { toggleHandler_ = std::move(handler); }

protected:
    CheckBox(const CheckBox&) = default;
    RefPtr<Node> cloneAlone() const override;
    void draw(Canvas& canvas, const DrawState& state) const override;
    void react(const Touch& touch, TouchPhase phase) override;

private:
    std::function<void(bool)> toggleHandler_;
    RefPtr<SpriteFrame> mark_;
    bool selected_ = false;
};

}  // namespace engine

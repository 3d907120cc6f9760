/*
 * Draws a mark over the button's picture and flips the selection when a touch ends.
 */
#include "engine/ui/check_box.h"

#include "engine/render/canvas.h"

namespace engine {

RefPtr<Node> CheckBox::cloneAlone() const {
    return new CheckBox(*this);
}

void CheckBox::setMarkPicture(std::string_view picture) {
    mark_ = spriteFrames().requirePicture(picture);
}

void CheckBox::draw(Canvas& canvas, const DrawState& state) const {
    Button::draw(canvas, state);
    if (!selected_ || !mark_) return;
    const Size own = getContentSize();
    const float boxHeight = getFrame() ? getFrame()->getSize().height : 0;
    // The mark is scaled like the box: a box picture 40 high drawn at 60 turns a mark 20 high into
    // 30. Without a box picture the mark fills the widget.
    const Size size = boxHeight > 0 ? mark_->getSize() * (own.height / boxHeight) : own;
    canvas.drawFrame(*mark_, {own.center() - size.center(), size}, state.transform, state.color);
}

void CheckBox::react(const Touch&, TouchPhase phase) {
    if (phase != TouchPhase::Ended) return;
    selected_ = !selected_;
    notify(toggleHandler_, selected_);
}

}  // namespace engine

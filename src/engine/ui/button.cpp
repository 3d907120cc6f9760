/*
 * Shows a picture that follows the enabled and pressed states. draw() picks the frame, and
 * adjustDrawState() adds a tint where that state has no frame of its own, plus the zoom.
 */
#include "engine/ui/button.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr Color kPressedTint{205, 205, 205};
constexpr Color kDisabledTint{135, 140, 150};

}  // namespace

Button::Button() {
    setTouchEnabled(true);
}

Button::Button(std::string_view picture) : Button() {
    setPicture(picture);
}

RefPtr<Node> Button::cloneAlone() const {
    return new Button(*this);
}

void Button::setPressedPicture(std::string_view picture) {
    pressedFrame_ = spriteFrames().requirePicture(picture);
}

void Button::setDisabledPicture(std::string_view picture) {
    disabledFrame_ = spriteFrames().requirePicture(picture);
}

void Button::draw(Canvas& canvas, const DrawState& state) const {
    // Disabled wins over pressed. With no special frame the normal one is drawn.
    const SpriteFrame* special = !isEnabled() ? disabledFrame_.get() : isPressed() ? pressedFrame_.get() : nullptr;
    drawPicture(canvas, state, special ? special : getFrame());
}

void Button::adjustDrawState(DrawState& state) const {
    if (!isEnabled()) {
        if (!disabledFrame_) state.color = state.color * kDisabledTint;
        return;
    }
    if (!isPressed()) return;
    if (!pressedFrame_) state.color = state.color * kPressedTint;
    if (zooms_) {
        // Keeps the shrunken button centred: a width of 100 becomes 95 and moves by 50 * 0.05 =
        // 2.5.
        const Vec2 shift = getContentSize().center() * (1 - kPressedScale);
        state.transform = state.transform * Transform{kPressedScale, 0, 0, kPressedScale, shift.x, shift.y};
    }
}

}  // namespace engine

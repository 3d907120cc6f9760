/*
 * Shows one sprite frame across the bounds of a node. Both ways of giving a picture end in
 * setFrame(), which keeps the content size equal to the frame's size, and drawing fills those
 * bounds.
 */
#include "engine/scene/sprite.h"

#include "engine/render/canvas.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint(kCenterAnchor);
}

Sprite::Sprite(std::string_view picture) : Sprite() {
    setPicture(picture);
}

Sprite::Sprite(RefPtr<SpriteFrame> frame) : Sprite() {
    setFrame(std::move(frame));
}

void Sprite::setFrame(RefPtr<SpriteFrame> frame) {
    frame_ = std::move(frame);
    // Without a frame the size becomes empty, which turns scaleToSize() into a no-op.
    setContentSize(frame_ ? frame_->getSize() : Size{});
}

void Sprite::setPicture(std::string_view picture) {
    if (RefPtr<SpriteFrame> frame = spriteFrames().requirePicture(picture)) setFrame(std::move(frame));
}

void Sprite::scaleToSize(Size size) {
    const Size own = getContentSize();
    // A 200 by 100 picture shown at 100 by 100 gets the scales 0.5 and 1. The check avoids a
    // division by zero.
    if (own.width > 0 && own.height > 0) setScale(size.width / own.width, size.height / own.height);
}

RefPtr<Node> Sprite::cloneAlone() const {
    return new Sprite(*this);
}

void Sprite::draw(Canvas& canvas, const DrawState& state) const {
    if (frame_) canvas.drawFrame(*frame_, getLocalBounds(), state.transform, state.color);
}

}  // namespace engine

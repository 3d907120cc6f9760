#pragma once

#include "engine/ui/image_view.h"

namespace engine {

/// A picture to press; its caption is a child. A state without a picture of its own shows the normal one darkened.
/// Neither that nor the zoom changes the button's colour or scale.
class Button : public ImageView {
public:
    Button();
    explicit Button(std::string_view picture);

    void setPressedPicture(std::string_view picture);
    void setDisabledPicture(std::string_view picture);
    /// On unless switched off.
    void setPressedZoom(bool zooms) { zooms_ = zooms; }

protected:
    Button(const Button&) = default;
    RefPtr<Node> cloneAlone() const override;
    void draw(Canvas& canvas, const DrawState& state) const override;
    void adjustDrawState(DrawState& state) const override;

private:
    RefPtr<SpriteFrame> pressedFrame_;
    RefPtr<SpriteFrame> disabledFrame_;
    bool zooms_ = true;
};

}  // namespace engine

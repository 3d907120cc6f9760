#pragma once

#include <string_view>

#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

/// A picture, anchored at its centre. It takes the size of each frame that it is given.
class Sprite : public Node {
public:
    Sprite();
    /// `picture` is the name of a sprite frame or the path of a picture file.
    explicit Sprite(std::string_view picture);
    explicit Sprite(RefPtr<SpriteFrame> frame);

    SpriteFrame* getFrame() const { return frame_.get(); }
    void setFrame(RefPtr<SpriteFrame> frame);
    /// A picture that is not there is reported as missing and changes nothing.
    void setPicture(std::string_view picture);
    /// Scales the sprite, in x and y apart, to show at the size. A sprite without a picture stays as it is.
    void scaleToSize(Size size);

protected:
    Sprite(const Sprite&) = default;
    RefPtr<Node> cloneAlone() const override;
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    RefPtr<SpriteFrame> frame_;
};

}  // namespace engine

#pragma once

#include <string_view>

#include "engine/render/sprite_frame.h"
#include "engine/ui/widget.h"

namespace engine {

/// A widget filled with a picture, nine-sliced when the frame has a slice. Until it is given a size, it takes the size
/// of each picture.
class ImageView : public Widget {
public:
    ImageView() = default;
    /// `picture` is the name of a sprite frame or the path of a picture file.
    explicit ImageView(std::string_view picture);

    SpriteFrame* getFrame() const { return frame_.get(); }
    void setFrame(RefPtr<SpriteFrame> frame);
    /// A picture that is not there is reported as missing and changes nothing.
    void setPicture(std::string_view picture);
    /// Shows the picture undistorted, as large as fits.
    void setKeepAspect(bool keep) { keepAspect_ = keep; }

protected:
    ImageView(const ImageView&) = default;
    RefPtr<Node> cloneAlone() const override;
    void draw(Canvas& canvas, const DrawState& state) const override;
    void onSizeChanged() override { hasOwnSize_ = true; }

    /// Fills the widget with the frame, if there is one.
    void drawPicture(Canvas& canvas, const DrawState& state, const SpriteFrame* frame) const;

private:
    RefPtr<SpriteFrame> frame_;
    bool hasOwnSize_ = false;
    bool keepAspect_ = false;
};

}  // namespace engine

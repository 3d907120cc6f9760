/*
 * Holds a sprite frame and draws it over the widget's area. setFrame() also settles the size, from
 * the frame alone or by filling in an open side, and drawPicture() can be given another frame by a
 * subclass.
 */
#include "engine/ui/image_view.h"

#include <algorithm>

#include "engine/render/canvas.h"

namespace engine {
namespace {

/// Gives a size with one side open its other side: in proportion, or as drawn when the frame is made to stretch.
Size completed(Size size, const SpriteFrame& frame) {
    const Size natural = frame.getSize();
    // Keeps the divisions below from dividing by zero.
    if (natural.width <= 0 || natural.height <= 0) return size;
    const bool stretches = frame.getSlice().has_value();
    // A side of 0 counts as open. Height 50 with a 200x100 picture gives width 100; a sliced frame
    // takes its natural 200 instead.
    if (size.width == 0) size.width = stretches ? natural.width : size.height * natural.width / natural.height;
    if (size.height == 0) size.height = stretches ? natural.height : size.width * natural.height / natural.width;
    return size;
}

}  // namespace

ImageView::ImageView(std::string_view picture) {
    setPicture(picture);
}

RefPtr<Node> ImageView::cloneAlone() const {
    return new ImageView(*this);
}

void ImageView::setFrame(RefPtr<SpriteFrame> frame) {
    frame_ = std::move(frame);
    if (!frame_) return;
    // Setting the size can run onSizeChanged(), which marks the size as the widget's own. The flag
    // is put back so that the next picture may still set the size.
    const bool hadOwnSize = hasOwnSize_;
    setContentSize(hadOwnSize ? completed(getContentSize(), *frame_) : frame_->getSize());
    hasOwnSize_ = hadOwnSize;
}

void ImageView::setPicture(std::string_view picture) {
    if (auto frame = spriteFrames().requirePicture(picture)) setFrame(std::move(frame));
}

void ImageView::draw(Canvas& canvas, const DrawState& state) const {
    drawPicture(canvas, state, frame_.get());
}

void ImageView::drawPicture(Canvas& canvas, const DrawState& state, const SpriteFrame* frame) const {
    if (!frame) return;
    Rect area = getLocalBounds();
    const Size natural = frame->getSize();
    if (keepAspect_ && natural.width > 0 && natural.height > 0) {
        // The smaller ratio fits both sides: 200x100 in a 100x100 area is scaled by 0.5 to 100x50.
        const Size fitted = natural * std::min(area.size.width / natural.width, area.size.height / natural.height);
        area = {area.center() - fitted.center(), fitted};
    }
    canvas.drawFrame(*frame, area, state.transform, state.color);
}

}  // namespace engine

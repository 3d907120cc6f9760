/*
 * Keeps the laid-out lines and the label's size in step. A change of text, format or width limit
 * ends in typeset(), which rebuilds the block and then sets the content size. A size given from
 * outside comes in through onSizeChanged(), which fixes the changed sides in the format's box and
 * typesets again.
 */
#include "engine/ui/text.h"

namespace engine {

Text::Text(FontStyle font, std::string text) {
    format_.font = std::move(font);
    typeset(std::move(text));
}

Text::Text(const std::string& fontFile, std::string text) : Text(fonts().loadStyle(fontFile), std::move(text)) {}

RefPtr<Node> Text::cloneAlone() const {
    return new Text(*this);
}

void Text::setText(std::string text) {
    if (text != getText()) typeset(std::move(text));
}

void Text::setFormat(TextFormat format) {
    format_ = std::move(format);
    typeset(getText());
}

void Text::setFontSize(float size) {
    format_.font.size = size;
    typeset(getText());
}

void Text::setMaxWidth(float width) {
    maxWidth_ = width;
    typeset(getText());
}

void Text::onSizeChanged() {
    const Size size = getContentSize();
    // This size is the label's own doing, so it must not fix a side.
    if (size == typesetSize_) return;
    if (size.width != typesetSize_.width) format_.box.width = size.width;
    if (size.height != typesetSize_.height) format_.box.height = size.height;
    typeset(getText());
}

void Text::typeset(std::string text) {
    const Size box = format_.box;
    TextFormat limited = format_;
    if (box.width <= 0) limited.box.width = maxWidth_;
    block_ = TextBlock(std::move(text), limited);
    const Size lines = block_.getSize();
    // Stored before setContentSize(), so that onSizeChanged() can recognise it. A box of 200 by 0
    // around lines of 150 by 30 gives 200 by 30.
    typesetSize_ = {box.width > 0 ? box.width : lines.width, box.height > 0 ? box.height : lines.height};
    setContentSize(typesetSize_);
}

void Text::draw(Canvas& canvas, const DrawState& state) const {
    block_.draw(canvas, getLocalBounds(), state.transform, state.color);
}

}  // namespace engine

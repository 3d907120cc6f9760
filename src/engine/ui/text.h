#pragma once

#include <string>

#include "engine/render/text_block.h"
#include "engine/ui/widget.h"

namespace engine {

/// A label, tinted by setColor(). Its size follows the text, except along a side that it has been given, by
/// setContentSize() or by pins: there the text shrinks, or wraps, to fit.
class Text : public Widget {
public:
    Text() = default;
    explicit Text(FontStyle font, std::string text = {});
    /// `fontFile` is the path of a .fnt file.
    explicit Text(const std::string& fontFile, std::string text = {});

    const std::string& getText() const { return block_.getText(); }
    void setText(std::string text);
    /// The size of the lines alone, which may be less than the label's.
    Size getTextSize() const { return block_.getSize(); }

    float getFittedFontSize() const { return block_.getFittedFontSize(); }

    const TextFormat& getFormat() const { return format_; }
    /// The format's box gives the label its size; a side of 0 follows the text.
    void setFormat(TextFormat format);
    void setFontSize(float size);
    /// The width follows the text up to this limit; 0 is none.
    void setMaxWidth(float width);

protected:
    Text(const Text&) = default;
    RefPtr<Node> cloneAlone() const override;
    void draw(Canvas& canvas, const DrawState& state) const override;
    void onSizeChanged() override;

private:
    void typeset(std::string text);

    TextFormat format_;
    TextBlock block_;
    /// The size that the label last gave itself; a side that differs from it was set from outside.
    Size typesetSize_;
    float maxWidth_ = 0;
};

/// A label whose font comes from a .fnt file. Any label can be found under either name.
using TextBMFont = Text;

}  // namespace engine

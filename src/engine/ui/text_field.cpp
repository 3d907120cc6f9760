/*
 * Lets the player type into a label. No flag here says that a field is being edited: it is the one
 * that the input dispatcher has as its text target, and beginEditing() and endEditing() only
 * change that target. Typed text is filtered in onTextInput() and, like Backspace, ends in
 * setText(), which typesets anew.
 */
#include "engine/ui/text_field.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/director.h"
#include "engine/input/input_dispatcher.h"
#include "engine/render/canvas.h"
#include "engine/render/unicode.h"

namespace engine {
namespace {

constexpr Color kPlaceholderTint{255, 255, 255, 110};
constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 1;

bool startsCharacter(char byte) {
    // In UTF-8 the bytes after the first of a code point have the form 10xxxxxx. "é" is C3 A9: C3
    // starts it, A9 does not.
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

constexpr char32_t kObjectReplacement = U'\uFFFC';

// Takes off one code point, not one byte: of 61 C3 A9 the loop drops A9 and the last step C3. A
// combining mark goes alone and leaves its base. Empty text stays empty.
std::string withoutLastCharacter(std::string text) {
    while (!text.empty() && !startsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

TextField::TextField() {
    setTouchEnabled(true);
    setKeysEnabled(true);
}

RefPtr<Node> TextField::cloneAlone() const {
    return new TextField(*this);
}

bool TextField::isEditing() const {
    return input().getTextTarget() == this;
}

void TextField::beginEditing() {
    input().setTextTarget(this);
}

void TextField::endEditing() {
    // If another field has become the target meanwhile, its editing goes on.
    if (isEditing()) input().setTextTarget(nullptr);
}

void TextField::onExit() {
    endEditing();
    Text::onExit();
}

void TextField::react(const Touch&, TouchPhase phase) {
    if (phase == TouchPhase::Ended) beginEditing();
}

bool TextField::canShow(char32_t character) const {
    const bool isStandIn = character == kReplacementCharacter || character == kObjectReplacement;
    return character >= U' ' && !isInvisible(character) && !isStandIn && fonts().provides(getFormat().font, character);
}

/// The limit counts code points, but a character that is made of several is taken whole or not at all.
void TextField::onTextInput(std::string_view typed) {
    std::string text = getText();
    auto length = std::ranges::count_if(text, startsCharacter);
    for (const std::u32string& character : splitCharacters(fromUtf8(typed))) {
        // Marks at the start extend the last character of the text; without a base they are nothing.
        const bool hasBase = !extendsCharacter(character.front());
        // When the font lacks the base, the marks go with it; otherwise they would settle on the
        // character before.
        if (hasBase ? !canShow(character.front()) : text.empty()) continue;
        std::u32string shown;
        std::ranges::copy_if(character, std::back_inserter(shown), [&](char32_t each) { return canShow(each); });
        length += std::ssize(shown);
        // Ends the input instead of looking for something shorter further on. With a limit of 5
        // and 4 code points present, a letter with a separate accent counts 2, so it and all after
        // it are left out.
        if (maxLength_ > 0 && length > maxLength_) break;
        text += toUtf8(shown);
    }
    setText(std::move(text));
}

void TextField::onKeyReleased(KeyEvent& event) {
    if (!isEditing()) return;
    event.stopPropagation();
    if (event.key == Key::Backspace) {
        setText(withoutLastCharacter(getText()));
    } else {
        endEditing();
    }
}

void TextField::draw(Canvas& canvas, const DrawState& state) const {
    Text::draw(canvas, state);
    if (isEditing()) {
        drawCaret(canvas, state);
    } else if (getText().empty()) {
        const TextBlock placeholder(placeholder_, getFormat());
        placeholder.draw(canvas, getLocalBounds(), state.transform, state.color * kPlaceholderTint);
    }
}

void TextField::drawCaret(Canvas& canvas, const DrawState& state) const {
    if (std::fmod(wallClock(), kBlinkSeconds) > kBlinkSeconds / 2) return;
    const Size size = getContentSize();
    const HAlign align = getFormat().align;
    const float spareOnTheRight = align == HAlign::Left ? 1 : align == HAlign::Center ? 0.5f : 0;
    // The caret stands at the end of the text. In a field 200 wide with 80 of text, x is 200 - 120
    // * 1 = 80 for Left, 140 for Center and 200 for Right.
    const float x = size.width - (size.width - getTextSize().width) * spareOnTheRight;
    const float height = getFormat().font.size;
    canvas.fillRect({{x, (size.height - height) / 2}, {kCaretWidth, height}}, state.transform, state.color);
}

}  // namespace engine

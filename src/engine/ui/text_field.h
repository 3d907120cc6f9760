#pragma once

#include "engine/ui/text.h"

namespace engine {

/// One line of UTF-8 to type in. A click starts the editing; Enter or the back key ends it.
class TextField : public Text {
public:
    TextField();

    /// Shown faintly while the field is empty.
    void setPlaceholder(std::string text) { placeholder_ = std::move(text); }
    /// Limits typing, in characters; 0 is no limit.
    void setMaxLength(int characters) { maxLength_ = characters; }

    bool isEditing() const;
    void beginEditing();
    void endEditing();

    void onTextInput(std::string_view typed) override;
    void onKeyReleased(KeyEvent& event) override;
    void onExit() override;

protected:
    TextField(const TextField&) = default;
    RefPtr<Node> cloneAlone() const override;
    void draw(Canvas& canvas, const DrawState& state) const override;
    void react(const Touch& touch, TouchPhase phase) override;

private:
    /// Drawn by the font, and visible.
    bool canShow(char32_t character) const;
    void drawCaret(Canvas& canvas, const DrawState& state) const;

    std::string placeholder_;
    int maxLength_ = 0;
};

}  // namespace engine

/*
 * Asks a question and passes the answer to a callback. Both buttons and a dismissal end in
 * answer(), which lets an answer through only while the popup is open. The callback has to close
 * the popup; setConfirmAction() wraps an action so that this happens.
 */
#include "client/yes_no_confirm_popup.h"

#include "client/layout_helpers.h"
#include "client/sound_manager.h"
#include "core/text_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tresk {

bool YesNoConfirmPopup::init() {
    if (!loadContent("ui/Common/YesNoConfirmPopup.csb")) return false;
    find<Button>("ButtonYes")->onClick([this] { answer(YesNoConfirmResult::Yes); });
    find<Button>("ButtonNo")->onClick([this] { answer(YesNoConfirmResult::No); });
    setButtonLabel(text(TextId::Yes), text(TextId::No));
    return true;
}

void YesNoConfirmPopup::setContent(std::string first, std::string second) {
    auto* upper = find<TextBMFont>("TextContent1");
    auto* lower = find<TextBMFont>("TextContent2");
    Pins pins = upper->getPins();
    // The first text takes what the second leaves: a share of 0.4 below gives 0.6 above, and an
    // empty second text gives 1.
    pins.y.sizeShare = second.empty() ? 1 : 1 - lower->getPins().y.sizeShare.value_or(0);
    upper->setPins(pins);
    upper->setText(std::move(first));
    lower->setVisible(!second.empty());
    lower->setText(std::move(second));
}

void YesNoConfirmPopup::setButtonLabel(std::string yes, std::string no) {
    setCaption(*find("ButtonYes"), std::move(yes));
    setCaption(*find("ButtonNo"), std::move(no));
}

void YesNoConfirmPopup::setConfirmAction(std::function<void()> onYes) {
    setCallback([this, onYes = std::move(onYes)](YesNoConfirmResult result) {
        // The action runs while the popup is still there, and it must hold a function, as it is
        // called unchecked.
        if (result == YesNoConfirmResult::Yes) onYes();
        close();
    });
}

void YesNoConfirmPopup::answer(YesNoConfirmResult result) {
    // A second tap while the question fades must not buy, or pay, again.
    if (getState() != State::Open) return;
    playSound(SoundEvent::ButtonClick);
    // Calls a copy, so the running function outlives a callback that replaces callback_ or
    // destroys the popup.
    if (const Callback callback = callback_) callback(result);
}

}  // namespace tresk

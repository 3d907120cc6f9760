/*
 * Shows a message with one button. showOn() creates the popup, fills it and attaches it; a click
 * on the button leads to onDismissed(), which runs the callback and then closes.
 */
#include "client/notify_popup.h"

#include "client/board_manager.h"
#include "client/layout_helpers.h"
#include "client/sound_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tresk {

NotifyPopup* NotifyPopup::showOn(Node& parent, std::string message, std::function<void()> callback) {
    // Holds the popup until it is attached. The caller gets a plain pointer and no ownership.
    const RefPtr<NotifyPopup> popup = BoardManager::createNotifyPopup();
    popup->initValue(std::move(message), std::move(callback));
    popup->attach(&parent);
    return popup.get();
}

bool NotifyPopup::init() {
    if (!loadContent("ui/Common/NotifyPopup.csb")) return false;
    find<Button>("ButtonOk")->onClick([this] { onDismissed(); });
    setButtonLable("OK");
    return true;
}

void NotifyPopup::initValue(std::string message, std::function<void()> callback) {
    find<TextBMFont>("TextContent")->setText(std::move(message));
    callback_ = std::move(callback);
}

void NotifyPopup::setButtonLable(std::string label) {
    setCaption(*find("ButtonOk"), std::move(label));
}

void NotifyPopup::setEmblem(std::string_view picture) {
    auto* emblem = find<ImageView>("ImageEmblem");
    emblem->setPicture(picture);
    emblem->setVisible(true);
    Node* message = find("TextContent");
    Pins pins = message->getPins();
    // With a popup height of 600 and the picture's lower edge at 400, the margin becomes 200, so
    // the text starts below the picture. The other pins stay as they were.
    pins.y.end = getSize().height - emblem->getBoundingBox().bottom();
    message->setPins(pins);
}

void NotifyPopup::onDismissed() {
    // Calls a copy, so that the callback may give this popup a new one through initValue() without
    // destroying the function that is running.
    if (const auto callback = callback_) callback();
    close();
    playSound(SoundEvent::ButtonClick);
}

}  // namespace tresk

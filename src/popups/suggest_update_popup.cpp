/*
 * Offers an update with two buttons, one that just closes the popup and one that opens the store
 * first, and lets a caller replace the standard message.
 */
#include "popups/suggest_update_popup.h"

#include "bridge/call_to_other_language.h"
#include "client/layout_helpers.h"
#include "core/text_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tresk {

bool SuggestUpdatePopup::init() {
    if (!loadContent("ui/Common/SuggestUpdatePopup.csb")) return false;
    onButtonClick(find<Button>("ButtonLater"), [this] { close(); });
    onButtonClick(find<Button>("ButtonUpdate"), [this] {
        // A press that arrives once the popup is closed must not open the store.
        if (getState() == State::Closed) return;
        CallToOtherLanguage::openAppInStore();
        close();
    });
    // Sets the first texts; initValue() has to come later, or this would overwrite its message.
    changeLanguage(TextManager::getInstance().getLanguageType());
    return true;
}

void SuggestUpdatePopup::changeLanguage(Language) {
    find<Text>("TextContent")->setText(text(TextId::UpdateAvailable));
    setCaption(*find("ButtonLater"), text(TextId::UpdateLater));
    setCaption(*find("ButtonUpdate"), text(TextId::UpdateNow));
}

void SuggestUpdatePopup::initValue(std::string message) {
    if (!message.empty()) find<Text>("TextContent")->setText(std::move(message));
}

}  // namespace tresk

/*
 * Loads a popup with a title, a text and a close button; initValue() looks the two texts up in the
 * layout, so init() must have succeeded before it.
 */
#include "popups/mailbox_content_popup.h"

#include "client/layout_helpers.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tresk {

bool MailboxContentPopup::init() {
    if (!loadContent("ui/Common/MailboxContentPopup.csb")) return false;
    onButtonClick(find<Button>("ButtonClose"), [this] { close(); });
    return true;
}

void MailboxContentPopup::initValue(std::string title, std::string content) {
    find<Text>("TextTitle")->setText(std::move(title));
    find<Text>("TextContent")->setText(std::move(content));
}

}  // namespace tresk

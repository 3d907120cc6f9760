/*
 * Shows a message of thanks whose text depends on the type of rating, and closes on OK.
 */
#include "popups/rating_popup_thank.h"

#include "client/board_manager.h"
#include "client/layout_helpers.h"
#include "core/text_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tresk {

void RatingPopupThank::showOn(Node* parent, Type type) {
    const RefPtr<RatingPopupThank> popup = BoardManager::createRatingThankPopup();
    popup->setType(type);
    popup->attach(parent);
}

bool RatingPopupThank::init() {
    if (!loadContent("ui/Common/RatingPopupThank.csb")) return false;
    find<Text>("TextTitle")->setText(text(TextId::RatingThanksTitle));
    // Gives the text a default, which showOn replaces before the popup is attached.
    setType(Type::High);
    onButtonClick(find<Button>("ButtonOK"), [this] { onOKButtonClick(); });
    return true;
}

void RatingPopupThank::setType(Type type) {
    find<Text>("TextContent")->setText(text(type == Type::Low ? TextId::RatingThanksLow : TextId::RatingThanksHigh));
}

void RatingPopupThank::onOKButtonClick() {
    // The callback is taken out of the member before it runs, so a second press cannot run it
    // again.
    if (const auto callback = std::exchange(callbackOK_, {})) callback();
    close();
}

}  // namespace tresk

/*
 * Makes the two rating popups, and for the first of them also offers a call that makes, fills and
 * attaches it in one go.
 */
#include "app/boards/make_board.h"
#include "client/game_utils.h"
#include "popups/rating_popup.h"
#include "popups/rating_popup_thank.h"

namespace tresk {

RefPtr<RatingPopup> BoardManager::createRatingPopup() {
    return makeBoard<RatingPopup>(BoardID::RatingPopup);
}

RefPtr<RatingPopupThank> BoardManager::createRatingThankPopup() {
    return makeBoard<RatingPopupThank>(BoardID::RatingPopupThank);
}

void GameUtils::showRatingPopup(Node* parent, int ratingState, const std::string& condition) {
    if (!parent) return;
    const RefPtr<RatingPopup> popup = BoardManager::createRatingPopup();
    // Filled before attach, so the popup has its state and condition once it is in the parent.
    popup->setStateRating(ratingState);
    popup->setConditionOpen(condition);
    popup->attach(parent);
}

}  // namespace tresk

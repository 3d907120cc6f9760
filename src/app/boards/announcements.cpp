/*
 * Makes the mailbox, news, game center and update popups through makeBoard, each tagged with the
 * BoardID that bears its class's name, and hands a null from a failed init on to the caller.
 */
#include "app/boards/make_board.h"
#include "popups/game_center_popup.h"
#include "popups/mailbox_content_popup.h"
#include "popups/mailbox_popup.h"
#include "popups/news_popup.h"
#include "popups/suggest_update_popup.h"

namespace tresk::BoardManager {

RefPtr<MailboxPopup> createMailboxPopup() {
    return makeBoard<MailboxPopup>(BoardID::MailboxPopup);
}

RefPtr<MailboxContentPopup> createMailboxContentPopup() {
    return makeBoard<MailboxContentPopup>(BoardID::MailboxContentPopup);
}

RefPtr<NewsPopup> createNewsPopup() {
    return makeBoard<NewsPopup>(BoardID::NewsPopup);
}

RefPtr<GameCenterPopup> createGameCenterPopup() {
    return makeBoard<GameCenterPopup>(BoardID::GameCenterPopup);
}

RefPtr<SuggestUpdatePopup> createSuggestUpdatePopup() {
    return makeBoard<SuggestUpdatePopup>(BoardID::SuggestUpdatePopup);
}

}  // namespace tresk::BoardManager

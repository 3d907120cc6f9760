/*
 * Makes the two general dialogs, confirm and notify, each tagged by makeBoard and null when init
 * fails.
 */
#include "app/boards/make_board.h"
#include "client/notify_popup.h"
#include "client/yes_no_confirm_popup.h"

namespace tresk::BoardManager {

RefPtr<YesNoConfirmPopup> createYesNoConfirmPopup() {
    return makeBoard<YesNoConfirmPopup>(BoardID::YesNoConfirmPopup);
}

RefPtr<NotifyPopup> createNotifyPopup() {
    return makeBoard<NotifyPopup>(BoardID::NotifyPopup);
}

}  // namespace tresk::BoardManager

/*
 * Makes the table's continue-to-play question, tagged through makeBoard, or null when its init
 * fails.
 */
#include "app/boards/make_board.h"
#include "table_scene/continue_to_play_confirm_popup.h"

namespace tresk::BoardManager {

RefPtr<ContinueToPlayConfirmPopup> createContinueToPlayConfirmPopup() {
    return makeBoard<ContinueToPlayConfirmPopup>(BoardID::ContinueToPlayConfirmPopup);
}

}  // namespace tresk::BoardManager

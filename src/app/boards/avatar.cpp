/*
 * Makes the avatar popup through makeBoard; the caller gets null when its init fails.
 */
#include "app/boards/make_board.h"
#include "popups/change_avatar_popup.h"

namespace tresk::BoardManager {

RefPtr<ChangeAvatarPopup> createChangeAvatarPopup() {
    return makeBoard<ChangeAvatarPopup>(BoardID::ChangeAvatarPopup);
}

}  // namespace tresk::BoardManager

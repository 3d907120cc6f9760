#pragma once

#include "client/board_manager.h"

/// The bodies of the popup factory: one file in this folder for each family of popups.
namespace tresk::BoardManager {

/// Null when the popup's init() fails.
template <class Popup>
RefPtr<Popup> makeBoard(BoardID id) {
    RefPtr<Popup> popup = create<Popup>();
    if (popup) popup->setTag(static_cast<int>(id));
    return popup;
}

}  // namespace tresk::BoardManager

#pragma once

#include <string>

#include "client/interface_popup_board.h"

namespace tresk {

/// Invites the player to install a newer version from the store.
class SuggestUpdatePopup : public InterfacePopupBoard {
public:
    bool init() override;
    /// Also puts the standard message back.
    void changeLanguage(Language) override;

    /// An empty message keeps the standard one.
    void initValue(std::string message);
};

}  // namespace tresk

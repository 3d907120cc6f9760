#pragma once

#include "client/interface_popup_board.h"

namespace tresk {

/// Lets the player open one of the three Play Games leaderboards.
class LeaderboardPopup : public InterfacePopupBoard {
public:
    bool init() override;
    void changeLanguage(Language language) override;
};

}  // namespace tresk

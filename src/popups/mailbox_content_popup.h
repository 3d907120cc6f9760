#pragma once

#include <string>

#include "client/interface_popup_board.h"

namespace tresk {

/// The full text of one letter, on a page that scrolls.
class MailboxContentPopup : public InterfacePopupBoard {
public:
    bool init() override;

    void initValue(std::string title, std::string content);
};

}  // namespace tresk

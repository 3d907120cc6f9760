#pragma once

#include <functional>
#include <string>

#include "client/interface_popup_board.h"

namespace tresk {

/// A message with one button. However it is dismissed, the callback runs and then it closes.
class NotifyPopup : public InterfacePopupBoard {
public:
    /// Makes one through the factory and attaches it to `parent`.
    static NotifyPopup* showOn(Node& parent, std::string message, std::function<void()> callback = {});

    bool init() override;

    void initValue(std::string message, std::function<void()> callback = {});
    void setButtonLable(std::string label);
    /// Heads the message with a picture; for a popup that has been made tall enough.
    void setEmblem(std::string_view picture);

private:
    void onDismissed() override;

    std::function<void()> callback_;
};

}  // namespace tresk

#pragma once

#include <functional>
#include <string>

#include "client/interface_popup_board.h"
#include "engine/ui/button.h"

namespace tresk {

/// Announces gold that the server has already credited. Its one button is the only way out.
class RewardPopup : public InterfacePopupBoard {
public:
    /// Opens a filled popup over `parent`.
    static void show(Node& parent, std::string message, double gold, std::function<void()> onClaim);

    bool init() override;

    void setContent(std::string message);
    /// The button's caption.
    void setRewardContent(std::string reward);
    void setClaimRewardCallback(std::function<void()> callback) { onClaim_ = std::move(callback); }

private:
    void onGetRewardButtonClick();

    Button* claimButton_ = nullptr;
    std::function<void()> onClaim_;
};

}  // namespace tresk

#pragma once

#include <optional>
#include <string>

#include "client/interface_popup_board.h"
#include "client/widgets/ladder_button.h"
#include "core/json.h"

namespace tresk {

/// The offer to a player who has run out of gold: a gift, and a video or the video-reward ladder. Only taking the gift
/// closes it, and the close button takes the gift too.
class GetMoneyToPlayPopup : public InterfacePopupBoard {
public:
    /// Opens the popup that a MessageID::SaviorPopupReply describes, if it makes an offer. A scene never has two.
    static void show(Node& scene, const JsonValue& reply, int zOrder = kPopupZOrder);
    /// The popup among the scene's children, or null.
    static GetMoneyToPlayPopup* findIn(const Node& scene);

    bool init() override;
    void changeLanguage(Language language) override;

    void setEnableFreeGold(bool enabled);
    void setTextOfGetGold(const std::string& amount);
    void setEnableViewAds(bool enabled);
    void setTextOfViewAds(std::string amount);
    /// Both of the above.
    void offerVideo(bool enabled, double gold);
    /// Shows the ladder's button in place of the video's, or the other way round.
    void onVideoRewardEnable(bool enabled, double availableAt);

private:
    void fillRow(const JsonValue& offer);
    void onGetGoldButtonClick();

    std::optional<LadderButton> ladderButton_;
};

}  // namespace tresk

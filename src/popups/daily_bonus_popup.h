#pragma once

#include <functional>

#include "client/interface_popup_board.h"

namespace tresk {

/// Presents the day's log-in bonus, which the server has already credited, and tells of tomorrow's. It has no factory:
/// create it, setContent(), show().
class DailyBonusPopup : public InterfacePopupBoard {
public:
    using Callback = std::function<void(double money, double bonus)>;

    bool init() override;
    void changeLanguage(Language language) override;

    /// `money` is the balance with the bonus in it. The callback runs once, when the player has taken the bonus.
    void setContent(double money, double bonus, double nextBonus, Callback onReceive);
    /// Attaches the popup and lets it pop in piece by piece.
    void show(Node& parent);

private:
    void onButtonTouch(TouchPhase phase);
    void receive();
    void hide();

    Callback onReceive_;
    double money_ = 0;
    double bonus_ = 0;
    bool taken_ = false;
};

}  // namespace tresk

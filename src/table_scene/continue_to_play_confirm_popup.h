#pragma once

#include <functional>

#include "client/interface_popup_board.h"
#include "client/widgets/bet_slider.h"

namespace tresk {

/// The table's bet chooser: the player continues with a bet from the slider, or leaves.
class ContinueToPlayConfirmPopup : public InterfacePopupBoard {
public:
    bool init() override;
    void changeLanguage(Language language) override;

    /// A forced popup cannot be dismissed. `bet` holds only when the slider has none to offer.
    void initValue(CityType city, bool forced, double bet);
    void setQuitCallback(std::function<void()> callback) { onQuit_ = std::move(callback); }
    void setContinueCallback(std::function<void(double)> callback) { onContinue_ = std::move(callback); }

private:
    /// Wires one of the two answers. The first that is given disables both.
    void onAnswer(Widget* button, std::function<void()> action);
    void enableAnswers(bool enabled);

    RefPtr<BetSlider> slider_;
    double bet_ = 0;
    std::function<void()> onQuit_;
    std::function<void(double)> onContinue_;
};

}  // namespace tresk

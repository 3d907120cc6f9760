#pragma once

#include "client/interface_popup_board.h"
#include "client/widgets/bet_slider.h"

namespace tresk {

class LobbyScene;

/// The boarding pass for a city: it shows the chosen table, lets the player pick a bet and flies there.
class LobbyTicketFlightBoard : public InterfacePopupBoard {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void changeLanguage(Language language) override;

    /// `bet` holds only when the slider has none to offer. `lucky` is the table's chance of a lucky match, 0 to 1.
    void initValue(CityType city, double bet, float lucky);
    void setLobbyScene(LobbyScene* lobby);

private:
    void onTableTouch(TouchPhase phase);
    void fly();
    void explainLuck();

    RefPtr<BetSlider> slider_;
    WeakPtr<LobbyScene> lobby_;
    CityType city_{};
    double bet_ = 0;
    float luckyPercent_ = 0;
};

}  // namespace tresk

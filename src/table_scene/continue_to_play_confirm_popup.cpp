/*
 * Carries the chosen bet in bet_: initValue seeds it, the slider overwrites it, and the continue
 * button hands it on. Either answer locks both buttons and closes the popup, so initValue has to
 * run before each new showing to unlock them.
 */
#include "table_scene/continue_to_play_confirm_popup.h"

#include "client/layout_helpers.h"
#include "client/user_data.h"
#include "core/text_manager.h"

namespace tresk {

bool ContinueToPlayConfirmPopup::init() {
    if (!loadContent("ui/Common/ContinueToPlayConfirmPopup.csb")) return false;
    slider_ = create<BetSlider>(*root_, [this](double bet) { bet_ = bet; });
    onAnswer(find<Widget>("ButtonContinue"), [this] {
        // The callback runs before the bet is stored, so during it UserData still holds the
        // earlier value.
        if (onContinue_) onContinue_(bet_);
        UserData::getInstance().setBet(bet_);
    });
    onAnswer(find<Widget>("ButtonQuit"), [this] {
        if (onQuit_) onQuit_();
    });
    onButtonClick(find<Widget>("ButtonClose"), [this] { close(); });
    changeLanguage(TextManager::getInstance().getLanguageType());
    return true;
}

void ContinueToPlayConfirmPopup::changeLanguage(Language) {
    setTexts(*root_, {{"TextTitle", TextId::TicketTitle},
                      {"ButtonContinue", TextId::ContinueWithBet},
                      {"ButtonQuit", TextId::LeaveTable}});
    slider_->changeLanguage();
}

void ContinueToPlayConfirmPopup::initValue(CityType city, bool forced, double bet) {
    // The seed comes before updateBetRange, so that a bet reported by the slider replaces it and
    // not the other way round.
    bet_ = bet;
    enableAnswers(true);
    find("ButtonClose")->setVisible(!forced);
    setCloseOnBack(!forced);
    setCloseOnTouchOutside(!forced);
    slider_->updateBetRange(city);
}

void ContinueToPlayConfirmPopup::onAnswer(Widget* button, std::function<void()> action) {
    onButtonClick(button, [this, action = std::move(action)] {
        // Locking comes before the action, so a second tap cannot give another answer while the
        // popup closes.
        enableAnswers(false);
        action();
        close();
    });
}

void ContinueToPlayConfirmPopup::enableAnswers(bool enabled) {
    for (const char* name : {"ButtonContinue", "ButtonQuit"}) find<Widget>(name)->setEnabled(enabled);
}

}  // namespace tresk

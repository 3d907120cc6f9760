/*
 * Runs the boarding pass from choosing a bet to asking the server for the flight. The slider
 * reports each bet through the callback set in init(), which keeps it both in bet_ and in
 * UserData. Touching the table opens the shop, and closing the shop posts the event that makes
 * this board request a new ticket. City and table ids are read from UserData at the moment a
 * request is sent, so the flight uses the latest choice.
 */
#include "lobby/lobby_ticket_flight_board.h"

#include "client/layout_helpers.h"
#include "client/notify_popup.h"
#include "client/sound_manager.h"
#include "client/user_data.h"
#include "client/widgets/feedback.h"
#include "core/event_bus.h"
#include "core/message_sender.h"
#include "core/money.h"
#include "core/numbers.h"
#include "core/text_manager.h"
#include "engine/ui/text.h"
#include "lobby/lobby_scene.h"
#include "lobby/lobby_table_new.h"

namespace tresk {

constexpr Size kLuckNoticeSize{650, 350};

bool LobbyTicketFlightBoard::init() {
    if (!loadContent("ui/Common/LobbyTicketFlightBoard.csb")) return false;
    slider_ = create<BetSlider>(*root_, [this](double bet) {
        bet_ = bet;
        UserData::getInstance().setBet(bet);
    });
    find<Widget>("ButtonFlightNow")->onClick([this] { fly(); });
    find<Widget>("PanelTouchTable")->onTouch([this](TouchPhase phase) { onTableTouch(phase); });
    onButtonClick(find<Widget>("PanelLucky"), [this] { explainLuck(); });
    onButtonClick(find<Widget>("ButtonClose"), [this] { close(); });
    changeLanguage(TextManager::getInstance().getLanguageType());
    return true;
}

// The registration lasts from onEnter() to onExit(), so the board does not ask for tickets while
// it is off the scene.
void LobbyTicketFlightBoard::onEnter() {
    InterfacePopupBoard::onEnter();
    // The lobby answers with a fresh ticket, which shows the table that was picked and the gold that is left.
    NotificationManager::getInstance().registerNotification(this, EventID::TableShopClosed, [] {
        const UserData& user = UserData::getInstance();
        MessageSender::requestOpenTicket(user.getIdPlaceSelected(), user.getIdTableSelected());
    });
}

void LobbyTicketFlightBoard::onExit() {
    InterfacePopupBoard::onExit();
    setState(State::Closed);
    NotificationManager::unregisterNotification(this, EventID::TableShopClosed);
}

// init() calls this as well, so slider_ must be created before that. The city title is then that
// of a default CityType until initValue() sets the real one.
void LobbyTicketFlightBoard::changeLanguage(Language) {
    setTexts(*root_, {{"TextBMTitle", TextId::TicketTitle},
                      {"TextBMFilghtNow", TextId::FlyNow},
                      {"TextTableTitle", TextId::TicketTable},
                      {"TextLuckyHint", TextId::LuckyChance}});
    find<Text>("TextCity")->setText(LobbyPlace::titleOf(city_));
    slider_->changeLanguage();
}

void LobbyTicketFlightBoard::initValue(CityType city, double bet, float lucky) {
    city_ = city;
    bet_ = bet;
    luckyPercent_ = lucky;
    find<Text>("TextCity")->setText(LobbyPlace::titleOf(city));
    // `lucky` is a fraction while luckText() expects a percentage: 0.05 is passed as 5 and reads
    // "5.0 %".
    find<Text>("TextLuckyPercent")->setText(LobbyTableNew::luckText(lucky * 100));
    // bet_ is set before this, so that a bet the slider reports for the city replaces the one
    // passed in.
    slider_->updateBetRange(city);
    find<ImageView>("ImageTable")->setPicture(LobbyTableNew::miniatureOf(UserData::getInstance().getIdTableSelected()));
}

void LobbyTicketFlightBoard::setLobbyScene(LobbyScene* lobby) {
    lobby_ = lobby;
}

void LobbyTicketFlightBoard::onTableTouch(TouchPhase phase) {
    // The lobby is held weakly and may be gone by the time this runs, hence the check inside.
    animatePress(*find("PanelTouchTable"), phase, [this] {
        if (lobby_) lobby_->openShopTable();
    });
    if (phase == TouchPhase::Ended) playSound(SoundEvent::ButtonClick);
}

// A tap is dropped unless the board is Open, which keeps a closing board from asking for another
// flight. The bet is stored here too, because one that came through initValue() may never have
// passed through the slider's callback.
void LobbyTicketFlightBoard::fly() {
    if (getState() != State::Open) return;
    UserData& user = UserData::getInstance();
    MessageSender::requestFlightNow(user.getIdPlaceSelected(), user.getIdTableSelected(), bet_);
    close();
    user.setBet(bet_);
    playSound(SoundEvent::TakeOff);
}

void LobbyTicketFlightBoard::explainLuck() {
    if (!lobby_) return;
    const std::string message =
        text(TextId::LuckyExplain, GameUtils::getBonusRateText(0), saturate(luckyPercent_ * 100));
    NotifyPopup::showOn(*lobby_.get(), message)->setSize(kLuckNoticeSize.width, kLuckNoticeSize.height);
}

}  // namespace tresk

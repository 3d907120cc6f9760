/*
 * Runs a city panel of the lobby: its locked or owned look, its taps and its animations. The
 * constructor hides both state panels and hooks up the buttons, and initValue then sets the city,
 * its state and its price. A tap passes through touchEnd to a short delay and then to select,
 * which asks for a ticket to an owned city and shakes a locked one. A weak list shared by all
 * places lets other code find a place by its id.
 */
#include "lobby/lobby_place.h"

#include <array>
#include <map>

#include "client/game_utils.h"
#include "client/layout_helpers.h"
#include "client/sound_manager.h"
#include "client/user_data.h"
#include "client/widgets/feedback.h"
#include "core/event_bus.h"
#include "core/message_sender.h"
#include "core/money.h"
#include "core/run_state.h"
#include "core/text_manager.h"
#include "engine/ui/text.h"

namespace tresk {
namespace {

constexpr float kSelectDelay = 0.1f;
constexpr int kSelectTag = 1;

// Each swing goes the other way and is smaller than the last, and the closing 0 brings the city
// back to the middle. Six steps of 0.075 seconds make 0.45 seconds.
constexpr std::array kShakeOffsets = {3.75f, -3.f, 2.25f, -1.5f, 0.75f, 0.f};
constexpr float kShakeStepSeconds = 0.075f;

// 840 degrees are two full turns and 120 more. The landing then starts afresh from 300 and covers
// the last 60 degrees to 360, which looks the same as 0.
constexpr float kSpinDegrees = 840;
constexpr float kSpinSeconds = 0.5f;
constexpr float kLandingFromDegrees = 300;
constexpr float kLandingSeconds = 0.1f;

constexpr int kGlowOpacity = 90;
constexpr float kGlowScale = 1.5f;
constexpr float kGlowSeconds = 0.75f;

const std::map<CityType, TextId> kTitles = {
    {CityType::TwoPlayers, TextId::CityTwoPlayers},
    {CityType::ThreePlayers, TextId::CityThreePlayers},
    {CityType::FourPlayers, TextId::CityFourPlayers},
    {CityType::Jackpot, TextId::CityJackpot},
};

std::vector<WeakPtr<LobbyPlace>> s_listPlace;
TRESK_RUN_STATE(RunState::Scope::Game, s_listPlace);

}  // namespace

void LobbyPlace::setListPlace(const std::vector<RefPtr<LobbyPlace>>& places) {
    s_listPlace.assign(places.begin(), places.end());
}

LobbyPlace* LobbyPlace::getLobbyPlaceByID(CityType id) {
    for (const WeakPtr<LobbyPlace>& place : s_listPlace) {
        // An entry whose place has been destroyed tests as false and is passed over.
        if (place && place->id_ == id) return place.get();
    }
    return nullptr;
}

std::string LobbyPlace::titleOf(CityType id) {
    return kTitles.contains(id) ? text(kTitles.at(id)) : std::string();
}

LobbyPlace::LobbyPlace(Node& lobby, Widget& layout)
    : lobby_(lobby),
      layout_(layout),
      city_(layout.find("PanelCity")),
      unlockedPanel_(layout.find("PanelUnlock")),
      lockedPanel_(layout.find("PanelLock")) {
    unlockedPanel_->setVisible(false);
    lockedPanel_->setVisible(false);

    unlockedPanel_->find<Widget>("ButtonAction")->onClick([this] { touchEnd(); });
    onButtonClick(lockedPanel_->find<Widget>("ButtonUnlock"),
                  [this] { MessageSender::requestUnlockCity(static_cast<int>(id_)); });
    NotificationManager::getInstance().registerNotification(this, EventID::LanguageChanged,
                                                            [this] { changeLanguage(); });
}

LobbyPlace::~LobbyPlace() {
    // The language callback captures this place, so it must not outlive it.
    NotificationManager::unregisterNotification(this);
}

void LobbyPlace::initValue(CityType id, State state, std::string name, std::int64_t price) {
    id_ = id;
    setState(state);
    name_ = std::move(name);
    price_ = price;
    setCaption(*lockedPanel_, GameUtils::MoneyFormat(static_cast<double>(price), "$"));
    // Having exactly the price counts as being able to pay.
    showBuyNotify(UserData::getInstance().getMoney() >= static_cast<double>(price));
    // The guide button is optional in a layout, and it is wired just for the jackpot city.
    if (auto* guide = layout_.findOptional<Widget>("ButtonGuide"); guide && id == CityType::Jackpot) {
        onButtonClick(guide, [this] { GameUtils::showJackpotExplain(&lobby_); });
    }
    // Comes after id_ is set, since the title is looked up by it.
    changeLanguage();
}

void LobbyPlace::setState(State state) {
    state_ = state;
    // A value outside the known range is still kept in state_, but the panels stay as they are.
    // select treats it like a locked city, because it is not Owned.
    if (state < State::Locked || state > State::Owned) return;
    unlockedPanel_->setVisible(state == State::Owned);
    lockedPanel_->setVisible(state != State::Owned);
}

void LobbyPlace::showBuyNotify(bool on) {
    showNoticeBadge(*lockedPanel_, on);
}

void LobbyPlace::reopenTicket() {
    const auto land = [this] {
        city_->setRotationY(kLandingFromDegrees);
        UserData::getInstance().setIdPlaceSelected(static_cast<int>(id_));
    };
    // Ends a running shake or spin first, so that two animations do not turn or move the city
    // together.
    settle();
    city_->run(sequence(easeCubicIn(rotateYBy(kSpinSeconds, kSpinDegrees)), call(land),
                        easeCubicIn(rotateYTo(kLandingSeconds, 360)), call([this] { spreadGlow(); })));
}

void LobbyPlace::touchBegin() {
    animatePress(layout_, TouchPhase::Began);
}

void LobbyPlace::touchEnd() {
    playActionTouchEnd();
    // A burst of taps asks for one ticket.
    layout_.stopAction(kSelectTag);
    // The tag lets the next tap cancel this wait, so the delay restarts and select runs once, 0.1
    // seconds after the last tap. The state is read at that moment, not at the tap.
    layout_.run(sequence(delay(kSelectDelay), call([this] { select(); })), kSelectTag);
}

void LobbyPlace::playActionTouchEnd() {
    animatePress(layout_, TouchPhase::Cancelled);
}

void LobbyPlace::select() {
    if (state_ == State::Owned) {
        UserData& user = UserData::getInstance();
        user.setIdPlaceSelected(static_cast<int>(id_));
        MessageSender::requestOpenTicket(static_cast<int>(id_), user.getIdTableSelected());
    } else {
        playActionVibration();
    }
    playSound(SoundEvent::ButtonClick);
}

void LobbyPlace::playActionVibration() {
    // The targets below are measured from the city's current position. Centring it first keeps
    // repeated shakes from drifting, as one cut short would otherwise become the new middle.
    settle();
    std::vector<Action> moves;
    moves.reserve(kShakeOffsets.size());
    for (const float offset : kShakeOffsets) {
        moves.push_back(easeExponentialInOut(moveTo(kShakeStepSeconds, city_->getPosition() + Vec2{offset, 0})));
    }
    city_->run(sequence(std::move(moves)));
}

void LobbyPlace::spreadGlow() {
    const Node* background = layout_.find("Background");
    // The copy sits one step behind the original, so it shows as a halo once it grows past the
    // edges. It removes itself after fading.
    Node* glow = background->getParent()->addChild(clone(*background), background->getLocalZOrder() - 1);
    glow->setOpacity(kGlowOpacity);
    glow->run(sequence(spawn(scaleTo(kGlowSeconds, kGlowScale), fadeOut(kGlowSeconds)), removeSelf()));
}

void LobbyPlace::settle() {
    const Size size = layout_.getContentSize();
    city_->stopAllActions();
    city_->setPosition({size.width / 2, size.height / 2});
}

void LobbyPlace::changeLanguage() {
    layout_.find<Text>("TextTitle")->setText(titleOf(id_));
    setCaption(*unlockedPanel_, text(TextId::Play));
}

}  // namespace tresk

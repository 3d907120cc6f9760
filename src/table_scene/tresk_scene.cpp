/*
 * Sets up the table scene: builds its layers, links it to the server and to app events, and seats
 * the players. The layers are built when the resources have loaded, and must exist before onEnter,
 * whose initGame puts the player's seat into the interface layer. Server messages arrive through a
 * table of handlers, which among other things seat the bots and change the bonus rate. The
 * interface layer supplies positions at which the other layers deal and show cards, and its
 * buttons call back into the scene.
 */
#include "table_scene/tresk_scene.h"

#include <algorithm>

#include "bridge/remote_config.h"
#include "client/game_utils.h"
#include "client/mail_notice.h"
#include "client/sound_manager.h"
#include "client/user_data.h"
#include "core/globals.h"
#include "core/message_handler.h"
#include "core/message_sender.h"
#include "core/protocol.h"
#include "core/run_state.h"
#include "popups/rating_popup.h"
#include "table_scene/deal_card_layer.h"
#include "table_scene/interface_layer.h"
#include "table_scene/tutorial_view.h"
#include "table_view/card_layer.h"
#include "table_view/control_card_layer.h"

namespace tresk {
namespace {

using namespace JsonHelper;

enum LayerTag { kInterfaceTag = 1, kDealTag = 2, kArrangingTag = 3, kResultTag = 4 };

constexpr float kSecondsBeforeFirstMatch = 1;
constexpr int kCardBack = 0;
/// Until then nothing draws the player back to the lobby.
constexpr int kMatchesBeforeLobbyNotice = 6;

void onDealCardCallback() {
    playSound(SoundEvent::DealCard);
}

/// The jackpot room has no name: its panel stands for it.
std::string roomName(CityType city) {
    switch (city) {
        case CityType::TwoPlayers: return "2 Players";
        case CityType::ThreePlayers: return "3 Players";
        case CityType::FourPlayers: return "4 Players";
        case CityType::Jackpot: break;
    }
    return "";
}

/// Whether the list has a city or a table that is for sale at a price that the player can pay.
bool hasAffordable(std::span<const JsonValue> goods, std::string_view statusKey, std::string_view priceKey) {
    // A price equal to the player's money counts as affordable, and an empty list gives false.
    return std::ranges::any_of(goods, [&](const JsonValue& item) {
        return readCode(item, statusKey, ShopStatus::ForSale) == ShopStatus::ForSale &&
               UserData::getInstance().getMoney() >= getInt(item, priceKey, 0);
    });
}

}  // namespace

bool GPTreskScene::_forceContinue = false;
TRESK_RUN_STATE(RunState::Scope::Game, GPTreskScene::_forceContinue);

RefPtr<Scene> GPTreskScene::createScene(const SceneArgs& terms) {
    return sceneHolding(create<GPTreskScene>(terms));
}

// Only stores the terms. The layers don't exist yet, so onLoadResourcesAsyncDone hands the bet and
// the rate on through setTerms.
GPTreskScene::GPTreskScene(const SceneArgs& terms)
    : cityType_(terms.city),
      tableType_(terms.table),
      jackpot_(terms.jackpot),
      betMoney_(terms.bet),
      bonusRate_(terms.bonusRate) {}

// setTerms writes to the interface and card layers, so buildLayers has to come first. The match
// count starts again from 0, which keeps the lobby notice in handleProfile off for the first
// matches.
void GPTreskScene::onLoadResourcesAsyncDone() {
    setKeysEnabled(true);
    buildLayers();
    onAllRoundCompleted();
    setTerms(betMoney_, bonusRate_);
    s_startMatchCount = 0;
}

// The order follows the positions that are handed over. The interface layer is laid out first
// because the deal and card layers take their points from it; the last two calls wait for the
// control layer, whose own positions they pass back to those two.
void GPTreskScene::buildLayers() {
    const Size size = getContentSize();
    const auto add = [this](const auto& layer, LayerTag tag) {
        layer->setTag(tag);
        return addChild(layer, kContentZOrder);
    };

    interfaceLayer_ = add(create<GPInterfaceLayer>(*this), kInterfaceTag);
    interfaceLayer_->initLayout(size);
    interfaceLayer_->initTable(tableType_);
    interfaceLayer_->setRoomName(roomName(cityType_));

    dealCardLayer_ = add(DealCardLayer::createLayerForGame(size, {}, interfaceLayer_->getListDealCardPosition(),
                                                           kMainPosition, size.center(), kCardBack),
                         kDealTag);
    dealCardLayer_->setDealCardCallback({}, onDealCardCallback, [this] { posDealCardCallback(); });
    dealCardLayer_->prepareDeal();

    cardLayer_ = add(create<GPTRCardLayer>(*this, *interfaceLayer_), kResultTag);
    cardLayer_->initLayout(size, interfaceLayer_->getListCardHandPosition(),
                           interfaceLayer_->getListScoreBoxPosition());
    cardLayer_->setPositionOfTextBonus(interfaceLayer_->getPositionTextBonus());
    cardLayer_->setPositionTextMoneyOfMainUser(interfaceLayer_->getPositionTextMoneyOnScreen(kPlayerSeat));

    controlCardLayer_ = add(create<GPTRControlCardLayer>(), kArrangingTag);
    controlCardLayer_->initLayout(size);
    controlCardLayer_->setControlCardDoneCallback([this](const CardList& hand) { oneControlCardDone(hand); });
    controlCardLayer_->setTutorialCallback([this] { showTutorial(); });
    dealCardLayer_->setListDealCardPropertyOfMainUser(controlCardLayer_->getPositionDealCard());
    cardLayer_->setPositionSlotOnScreen(controlCardLayer_->getListPositionOfSlot());
}

// Handlers are registered before the first request goes out, so that its reply finds one. initGame
// seats the player before the wait for the first match begins.
void GPTreskScene::onEnter() {
    InterfaceScene::onEnter();
    listenToServer();
    listenToEvents();
    MessageSender::requestVideoAdsMoney();
    initGame();
    waitToStart(kSecondsBeforeFirstMatch);
}

void GPTreskScene::onExit() {
    InterfaceScene::onExit();
    // The registered callbacks hold a pointer to this scene, so they must not outlast it.
    MessageHandler::unregisterHandleMessage(this);
    NotificationManager::unregisterNotification(this);
}

void GPTreskScene::listenToServer() {
    using Handler = void (GPTreskScene::*)(const JsonValue&);
    // To handle another message, add a row here; the loop below registers it, and onExit removes
    // it with the rest.
    static constexpr std::pair<MessageID, Handler> kHandlers[] = {
        {MessageID::BotsSeated, &GPTreskScene::handleBotsSeated},
        {MessageID::BonusMultiplier, &GPTreskScene::handleBonusMultiplier},
        {MessageID::Deal, &GPTreskScene::handleDeal},
        {MessageID::BotDone, &GPTreskScene::handleBotDone},
        {MessageID::Results, &GPTreskScene::handleResults},
        {MessageID::TicketReply, &GPTreskScene::handleTicker},
        {MessageID::JoinReply, &GPTreskScene::handleRejoinGame},
        {MessageID::QuitReply, &GPTreskScene::handleQuitInGame},
        {MessageID::UserProfileReply, &GPTreskScene::handleProfile},
        {MessageID::UserDataReply, &GPTreskScene::handleUserData},
        {MessageID::RatingCheckReply, &GPTreskScene::handleRatingCheck},
        {MessageID::LocalNotificationReply, &GPTreskScene::handleNotificationData},
        {MessageID::SaviorPopupReply, &GPTreskScene::handleSaviorGoldBonusPopup},
        {MessageID::SaviorBonusReply, &GPTreskScene::handleSaviorGoldBonus},
        {MessageID::VideoBonusReply, &GPTreskScene::handleGoldBonus},
        {MessageID::VideoAdsMoneyReply, &GPTreskScene::handleVideoAdsMoney},
        {MessageID::VideoRewardEnableReply, &GPTreskScene::handleLadderAvailable},
        {MessageID::VideoRewardInfoReply, &GPTreskScene::handleLadder},
        {MessageID::HourlyBonusReply, &GPTreskScene::handleHourlyBonus},
        {MessageID::JackpotFees, &GPTreskScene::handleGiveJackpot},
        {MessageID::JackpotState, &GPTreskScene::handleJackpotState},
        {MessageID::JackpotRound, &GPTreskScene::handleJackpotRound},
        {MessageID::JackpotClaimed, &GPTreskScene::handleClaimJackpot},
        {MessageID::JackpotShortOfGold, &GPTreskScene::handleCheckJackpotMoney},
    };
    for (const auto& [id, handler] : kHandlers) {
        // The handler is copied into the lambda, because the lambda outlives this turn of the
        // loop.
        MessageHandler::getInstance().registerHandleMessage(
            this, id, [this, handler = handler](const JsonValue& message) { (this->*handler)(message); });
    }
}

void GPTreskScene::listenToEvents() {
    NotificationManager& events = NotificationManager::getInstance();
    events.registerNotification(this, EventID::LanguageChanged, [this] {
        interfaceLayer_->changeLanguage();
        controlCardLayer_->changeLanguage();
    });
    events.registerNotificationWithData<InterstitialEnd>(
        this, EventID::InterstitialEnded, [this](const InterstitialEnd& end) { onInterstitialEnded(end); });
    registerRatingEvents(*this);
}

// Slots are cleared before the player is added, so none from an earlier game remains. The
// interface gets the slot that SlotManager returns, not the local one, which ends with this
// method.
void GPTreskScene::initGame() {
    reset();

    SlotInfo player;
    player.copyFrom(UserData::getInstance());
    player.setSlotIdx(kPlayerSeat);
    player.setReady(true);
    player.setMain(true);
    SlotManager::getInstance().clearAllSlot();
    interfaceLayer_->setMainSlot(*SlotManager::getInstance().addSlot(player));

    if (UserData::getInstance().getSoundBackground()) SoundManager::getInstance().restartBackgroundMusic();
    exitAdEnabled_ = RemoteConfig::getBoolean("function_ads_show_exit_game_enable", false);
    restartInterstitialCount();
}

// Back withdraws a quit already asked for and then asks afresh: in a round that means the question
// again, outside one it sets the quit state at once. When the scene is already quitting or
// leaving, the key does nothing.
void GPTreskScene::onKeyReleased(KeyEvent& event) {
    if (event.key != Key::Back || stage_ == Stage::Quitting || stage_ == Stage::Leaving) return;
    interfaceLayer_->setQuitState(false);
    interfaceLayer_->askToQuit();
}

void GPTreskScene::showTutorial() {
    addChild(createRulesView(), kPopupZOrder);
}

void GPTreskScene::after(float seconds, std::function<void()> step) {
    run(sequence(delay(seconds), call(std::move(step))));
}

// The bet is held in the scene and in two layers, and the three must agree, so change it through
// here.
void GPTreskScene::setTerms(double bet, float bonusRate) {
    betMoney_ = bet;
    interfaceLayer_->setBetMoney(bet);
    cardLayer_->setBetMoney(bet);
    setBonusRate(bonusRate);
}

// Also called alone when the server sends a new multiplier; the bet then stays as it is.
void GPTreskScene::setBonusRate(float rate) {
    bonusRate_ = rate;
    interfaceLayer_->setBonusRate(rate);
    cardLayer_->setBonusRate(rate);
}

void GPTreskScene::handleBotsSeated(const JsonValue& push) {
    for (const JsonValue& bot : getArray(push, "list_bot")) {
        const int index = getInt(bot, "index", -1);
        // The server counts bots from 0, and their seats start one higher: index 0 becomes seat 1.
        // With four display positions, indexes 0 to 2 pass; a missing index reads as -1 and is
        // skipped.
        if (index < 0 || index >= kDisplayPositionCount - 1) continue;
        SlotInfo seat;
        seat.setSlotIdx(index + 1);
        seat.setUserName(getString(bot, "name"));
        seat.setAvatarLink(getString(bot, "avata"));
        seat.setMoney(getDouble(bot, "money", 0));
        seat.setReady(true);
        interfaceLayer_->addSlot(*SlotManager::getInstance().addSlot(seat));
        // The streak of a bot that went broke left with it.
        if (round_ && round_->holderSeat == seat.getSlotIdx()) resetJackpot();
    }
}

void GPTreskScene::handleBonusMultiplier(const JsonValue& push) {
    setBonusRate(static_cast<float>(getDouble(push, "bonus_multi", 0)));
}

void GPTreskScene::handleProfile(const JsonValue& reply) {
    // The count is tested first, so below 6 matches the badge is switched off without a look at
    // the lists. From then on an affordable city, an affordable table or new mail is enough to
    // show it.
    interfaceLayer_->showNotifyBack(s_startMatchCount >= kMatchesBeforeLobbyNotice &&
                                    (hasAffordable(getArray(reply, "list_cities"), "city_status", "city_price") ||
                                     hasAffordable(getArray(reply, "list_tables"), "table_status", "table_price") ||
                                     hasNewMail(getValue(reply, "mailbox_list"))));
}

void GPTreskScene::handleRatingCheck(const JsonValue& reply) {
    // Cleared first, so that a failed reply doesn't leave an older rating state behind.
    rating_ = {};
    if (readResult(reply) == Result::Done)
        rating_ = {getInt(reply, "rating_state", 0), getString(reply, "rating_condition")};
}

void GPTreskScene::handleNotificationData(const JsonValue& reply) {
    // A failed reply keeps the notification data as it was.
    if (readResult(reply) != Result::Done) return;
    UserData::getInstance().parseLocalNotificationData(getValue(reply, "notifications"));
}

}  // namespace tresk

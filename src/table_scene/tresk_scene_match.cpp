/*
 * Carries one match from the wait before it to the comparison of the hands. waitToStart() leads
 * through proceed() to startGame() and the request; the deal push then starts the animation, and
 * onDealDone() either opens the arranging layout or sends a special hand at once. The results push
 * updates gold and level first and shows the hands a second later, while results_ keeps them for
 * onCompareDone(). stage_ is Playing from the request on, so a wish to quit waits for the end.
 */
#include "bridge/firebase.h"
#include "client/ads_manager.h"
#include "client/game_utils.h"
#include "client/user_data.h"
#include "core/globals.h"
#include "core/message_sender.h"
#include "core/numbers.h"
#include "core/protocol.h"
#include "core/text_manager.h"
#include "table_scene/deal_card_layer.h"
#include "table_scene/interface_layer.h"
#include "table_scene/tresk_scene.h"
#include "table_view/card_layer.h"
#include "table_view/card_result_node.h"
#include "table_view/control_card_layer.h"

namespace tresk {
namespace {

using namespace JsonHelper;

constexpr float kSecondsAfterLastCard = 0.75f;
constexpr float kSecondsBeforeResults = 1;
constexpr int kRatingCheckAfterMatch = 2;

std::string idText(auto id) {
    return std::to_string(static_cast<int>(id));
}

/// Hands the player's new standing to the services that follow it.
void publishStanding() {
    const UserData& user = UserData::getInstance();
    if (user.isEnableShowRatingPopup()) MessageSender::requestCheckShowRatingPopup(kRatingCheckAfterMatch);
    if (user.isEnableLocalNotification()) MessageSender::requestLocalNotificationData();
    Firebase::logUserProperties(s_versionName, GameUtils::getMoneyRangeName(user.getMoney()), user.getLevel(),
                                s_winNumber, s_loseNumber);
    CallToOtherLanguage::submitLeaderboardMoney(user.getMoney());
    CallToOtherLanguage::submitLeaderboardLevel(user.getLevel());
}

}  // namespace

void GPTreskScene::waitToStart(float seconds) {
    stage_ = Stage::Waiting;
    after(seconds, [this] {
        // A quit during the wait changes the stage, and the match is then not asked for.
        if (stage_ == Stage::Waiting) proceed(jackpot_ || hasGoldToPlay(), &GPTreskScene::startGame);
    });
}

void GPTreskScene::startGame() {
    resetGame();
    UserData& user = UserData::getInstance();
    // The rules come up only if the table has a jackpot, they have not been shown since the bet
    // was chosen, and the player's setting still allows it. That setting is switched off below, so
    // they do not open by themselves again.
    if (!jackpot_ || !explainPending_ || !user.isShowJackpotExplain()) return requestMatch();

    stage_ = Stage::Explaining;
    user.setShowJackpotExplain(false);
    interfaceLayer_->showJackpotRound(true);
    interfaceLayer_->runJackpotBackgroundAnimation(false);
    explainJackpot([this] {
        if (stage_ == Stage::Explaining) requestMatch();
    });
}

void GPTreskScene::requestMatch() {
    stage_ = Stage::Playing;
    MessageSender::requestStartGame();
}

void GPTreskScene::resetGame() {
    cardLayer_->clear();
    putArrangingAway();
    for (const RefPtr<SlotInfo>& seat : SlotManager::getInstance().getSlotInfo()) seat->setDone(false);
}

void GPTreskScene::reset() {
    resetGame();
    dealCardLayer_->reset();
    interfaceLayer_->reset();
}

void GPTreskScene::putArrangingAway() {
    controlCardLayer_->showPlayingLayout(false);
    interfaceLayer_->showHudLayout(true);
}

void GPTreskScene::handleDeal(const JsonValue& push) {
    stage_ = Stage::Playing;
    showOffers(false);
    interfaceLayer_->hideUserFinalResult();
    dealtCards_ = toInts(getValue(push, "hand_cards"));
    specialHand_ = static_cast<CardHand>(getInt(push, "special_combine", toInt(CardHand::None)));
    // A special hand needs no arranging, so the control layer does not get it; onDealDone() sends
    // it as dealt.
    if (specialHand_ == CardHand::None) controlCardLayer_->setCardOnHand(dealtCards_);

    const std::vector<int> positions = SlotManager::getInstance().getListReadySlotOrderIdx();
    dealCardLayer_->prepareDeal();
    dealCardLayer_->setListSlotPos(interfaceLayer_->getListSlotDealHandPosition(positions), kMainPosition);
    dealCardLayer_->playDealCardAnimation();

    // Counted before the log, so the number logged includes this match.
    ++s_startMatchCount;
    Firebase::logStartMatch(idText(cityType_), idText(tableType_), UserData::getInstance().getMoney(), betMoney_,
                            betToGold(betMoney_), GPTRCardResultNode::getSpeedRate(), s_startMatchCount);
    const bool online = CallToOtherLanguage::checkInternet();
    Firebase::logNetwork(online);
    if (!online) CallToOtherLanguage::showAlert(text(TextId::NoInternet));
}

float GPTreskScene::betToGold(double bet) const {
    const double gold = UserData::getInstance().getMoney();
    // A bet of 500 from 2000 gold gives 0.25; without gold the result is 0 and nothing is divided.
    return gold > 0 ? static_cast<float>(bet / gold) : 0;
}

void GPTreskScene::posDealCardCallback() {
    after(kSecondsAfterLastCard, [this] { onDealDone(); });
}

void GPTreskScene::onDealDone() {
    if (specialHand_ == CardHand::None) {
        controlCardLayer_->showPlayingLayout(true);
        interfaceLayer_->showHudLayout(false);
        interfaceLayer_->setAllUserPlaying(true);
        removePopup(BoardID::LobbySettingBoard);
    } else {
        cardLayer_->showMainUserSpecialHandResult(specialHand_, dealtCards_);
        MessageSender::requestSendCards(dealtCards_);
    }
    // A special hand has been sent by now; an arranged one follows later, through
    // oneControlCardDone().
    MessageSender::requestReady();
    cardLayer_->showUserPlaying();
    interfaceLayer_->realignUserSlotNodeAfterShowCardOnTable();
    dealCardLayer_->setVisible(false);
}

void GPTreskScene::oneControlCardDone(const CardList& hand) {
    // An empty hand is ignored, and the arranging layout stays open.
    if (hand.empty()) return;
    MessageSender::requestSendCards(hand);
    putArrangingAway();
    cardLayer_->showMainUserCardOnTable(hand);
}

void GPTreskScene::handleBotDone(const JsonValue& push) {
    const int bot = getInt(push, "bot_id", -1);
    // Bot 0 has seat 1, bot 1 has seat 2. A negative number finds no seat, and the saturating sum
    // keeps the largest one from overflowing.
    SlotInfo* seat = bot < 0 ? nullptr : SlotManager::getInstance().getSlotInfo(saturatingAdd(bot, 1));
    if (!seat) return;
    seat->setDone(true);
    NotificationManager::getInstance().postNotification(EventID::SeatDone, seat->getSlotIdx());
}

void GPTreskScene::handleResults(const JsonValue& push) {
    results_ = takeMatchResults(push, betMoney_);
    const double goldChange = takeGold(push);
    takeLevel(push);
    const UserData& user = UserData::getInstance();
    // Follows takeGold() and takeLevel(), since the seat copies from the user data they have just
    // updated.
    if (SlotInfo* seat = SlotManager::getInstance().getSlotInfo(kPlayerSeat)) seat->copyFrom(user);

    cardLayer_->setResult(results_);
    cardLayer_->setClaimedMoney(goldChange);
    // The card layer has to hold the results and the claimed money before this step runs.
    after(kSecondsBeforeResults, [this] {
        cardLayer_->showResult();
        interfaceLayer_->setAllUserDone(false);
    });

    // Has to run before publishStanding(), which logs the win and loss counts that are raised
    // here.
    reportResult(getMatchTotal(results_), goldChange);
    publishStanding();
    if (CallToOtherLanguage::checkInternet()) AdsManager::getInstance().loadInterstitialAds();
}

void GPTreskScene::reportResult(int total, double goldChange) {
    // A total of 0 raises neither count and is logged through logWinResult.
    if (total > 0) s_winNumber = saturatingAdd(s_winNumber, 1);
    if (total < 0) s_loseNumber = saturatingAdd(s_loseNumber, 1);
    UserData& user = UserData::getInstance();
    const auto log = total < 0 ? Firebase::logLoseResult : Firebase::logWinResult;
    log(total, "", goldChange, user.getMoney(), betMoney_, idText(cityType_), s_startMatchCount);
    user.saveWinOrLoseNumber();
}

void GPTreskScene::onCompareDone() {
    interfaceLayer_->realignUserSlotNodeAfterMatch();
    interfaceLayer_->showUserFinalResult(results_);
}

}  // namespace tresk

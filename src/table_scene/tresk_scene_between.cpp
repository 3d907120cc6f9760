/*
 * Takes the player from the end of a result show to the next match, to a table with another bet,
 * or to the lobby. An interstitial may come first; proceed() then chooses between quitting, going
 * on and asking for gold. A choice made in Idle leads to waitToStart() or to a quit and rejoin on
 * the server. stage_ keeps these paths apart: it is set before the requests to leave go out, and
 * handleQuitInGame() and the delayed steps read it.
 */
#include <cmath>
#include <numeric>
#include <utility>

#include "bridge/firebase.h"
#include "bridge/remote_config.h"
#include "client/ads_manager.h"
#include "client/board_manager.h"
#include "client/game_utils.h"
#include "client/notify_popup.h"
#include "client/sound_manager.h"
#include "client/user_data.h"
#include "core/globals.h"
#include "core/message_handler.h"
#include "core/message_sender.h"
#include "core/protocol.h"
#include "core/random.h"
#include "core/text_manager.h"
#include "lobby/lobby_scene.h"
#include "table_scene/continue_to_play_confirm_popup.h"
#include "table_scene/deal_card_layer.h"
#include "table_scene/interface_layer.h"
#include "table_scene/tresk_scene.h"

namespace tresk {
namespace {

using namespace JsonHelper;

constexpr int kMatchesPerMusicTrack = 6;
constexpr float kSecondsBeforeInterstitial = 1;
constexpr float kSecondsAfterChangeOfBet = 1;

constexpr const char* kAdAfterMatch = "endgame";
constexpr const char* kAdOnLeaving = "exitingame";

void showInterstitial(const std::string& place) {
    AdsManager::getInstance().showInterferingAds(UserData::getInstance().isEnableInterferingAds(), true, place);
}

// The draw has to reach the configured rate, so a higher rate makes the ad rarer: at 70, a draw of
// 85 shows it and 40 does not.
bool drawsForcedAd() {
    return RemoteConfig::getBoolean("function_ads_show_force_enable", false) &&
           UserData::getInstance().getLevel() >= RemoteConfig::getInteger("function_ads_show_force_apply_level", 0) &&
           GameUtils::randomDoubleInRange(0, 100) >= RemoteConfig::getDouble("function_ads_show_force_rate", 100);
}

}  // namespace

void GPTreskScene::onCardLayerEffectComplete() {
    // The check runs first because it also counts the match, even when a rating prompt then takes
    // the ad's place.
    if (!checkShowInterstitialAdmob() || !rating_.condition.empty()) {
        return proceed(jackpot_ || hasGoldToPlay(), &GPTreskScene::prepareNewMatch);
    }
    stage_ = Stage::Interstitial;
    after(kSecondsBeforeInterstitial, [this] {
        // The player may have quit during the delay, which moves the stage on; the ad must not
        // appear then.
        if (stage_ != Stage::Interstitial) return;
        Firebase::logShowFullAds();
        showInterstitial(kAdAfterMatch);
    });
}

bool GPTreskScene::checkShowInterstitialAdmob() {
    const bool hasGold = UserData::getInstance().getMoney() > 0;
    // The increment stands before the gold test, so a match that ends without gold still counts.
    // With a frequency of 3 the third match is due, and later ones stay due until the count
    // restarts.
    const bool due = ++s_countShowInterstitial >= s_showInterstitial && hasGold;
    // Who leaves now is about to see the ad on leaving.
    if (exitAdEnabled_) return due && !interfaceLayer_->getQuitState();
    if (!forcedAdShown_ && drawsForcedAd() && hasGold) {
        forcedAdShown_ = true;
        return true;
    }
    return due;
}

void GPTreskScene::onInterstitialEnded(const InterstitialEnd& end) {
    if (end.name == kAdOnLeaving && stage_ == Stage::Leaving) {
        NotificationManager::unregisterNotification(this);
        SceneManager::getInstance().openScene(SceneID::Lobby);
    } else if (end.name == kAdAfterMatch && stage_ == Stage::Interstitial) {
        // Unless the ad was closed, the count is kept, so an interstitial that was due stays due.
        if (end.closed) {
            Firebase::logShowFullAds();
            restartInterstitialCount();
        }
        proceed(hasGoldToPlay(), &GPTreskScene::prepareNewMatch);
    }
}

void GPTreskScene::restartInterstitialCount() {
    forcedAdShown_ = false;
    s_countShowInterstitial = 0;
    s_showInterstitial = RemoteConfig::getInteger("function_ads_show_ingame_frequency", 3);
}

// Quitting outranks playing. Idle is set first so that quit() or startGame() can replace it; when
// gold is lacking it remains, and the player can still choose.
void GPTreskScene::proceed(bool mayPlay, void (GPTreskScene::*next)()) {
    stage_ = Stage::Idle;
    if (interfaceLayer_->getQuitState()) {
        quit();
    } else if (mayPlay) {
        (this->*next)();
    } else {
        MessageSender::requestShowGoldBonusPopup();
    }
}

bool GPTreskScene::hasGoldToPlay() const {
    return UserData::getInstance().getMoney() >= kLeastMoneyToPlay;
}

void GPTreskScene::prepareNewMatch() {
    // Taking the request out of rating_ leaves an empty condition, so the prompt shows once and no
    // longer holds back the ads.
    if (const RatingRequest rating = std::exchange(rating_, {}); !rating.condition.empty()) {
        removePopup(BoardID::RatingPopup);
        GameUtils::showRatingAndReview(rating.state, rating.condition);
    }
    MessageSender::requestVideoRewardEnable();
    if (jackpot_) {
        if (inRound()) {
            interfaceLayer_->setChangeBetEnabled(false);
        } else {
            interfaceLayer_->runJackpotBackgroundAnimation(false);
        }
        interfaceLayer_->showJackpotRound(true);
    }
    interfaceLayer_->showLayoutContinue(true);
    dealCardLayer_->prepareDeal();
    setBonusRate(1);
    MessageSender::requestUserProfile("ingame", s_versionCode);
    if (s_startMatchCount % kMatchesPerMusicTrack == 0 && UserData::getInstance().getSoundBackground()) {
        SoundManager::getInstance().restartBackgroundMusic();
    }
}

void GPTreskScene::showOffers(bool show) {
    interfaceLayer_->showLayoutContinue(show);
    interfaceLayer_->showLayoutRewards(show);
}

void GPTreskScene::onContinue() {
    onContinueClick(betMoney_);
}

void GPTreskScene::onChooseBet() {
    requestTicket(false);
}

void GPTreskScene::requestTicket(bool forced) {
    _forceContinue = forced;
    MessageSender::requestOpenTicket(static_cast<int>(cityType_), static_cast<int>(tableType_));
}

void GPTreskScene::handleTicker(const JsonValue& reply) {
    removePopup(BoardID::NotifyPopup);
    const Result result = readResult(reply);
    if (result == Result::BelowJackpotMinimum) return showGoldRequired(reply, kMinimumNoticeHeight);
    if (result != Result::Done) return onQuit();

    removePopup(BoardID::ContinueToPlayConfirmPopup);
    // Suggests the middle of the range without its fraction: limits of 1 and 4 give 2.5, then 2.
    const double middleBet = std::midpoint(getDouble(reply, "min_bet", 0), getDouble(reply, "max_bet", 0));
    const RefPtr<ContinueToPlayConfirmPopup> chooser = BoardManager::createContinueToPlayConfirmPopup();
    chooser->initValue(static_cast<CityType>(getInt(reply, "city_id", 0)), _forceContinue, std::trunc(middleBet));
    chooser->setQuitCallback([this] { onQuit(); });
    chooser->setContinueCallback([this](double bet) { onContinueClick(bet); });
    chooser->attach(this, kTableBoardZOrder);
}

void GPTreskScene::onContinueClick(double bet) {
    showOffers(false);
    // A second tap finds the stage at Waiting or ChangingBet and stops here, before anything is
    // requested twice.
    if (stage_ != Stage::Idle) return;
    if (bet == betMoney_) return waitToStart(0);

    // Must precede the quit request: handleQuitInGame() would otherwise take the answer for the
    // player's leaving.
    stage_ = Stage::ChangingBet;
    explainPending_ = true;
    MessageSender::requestQuitInGame();
    MessageSender::requestFlightNow(static_cast<int>(cityType_), static_cast<int>(tableType_), bet);
    Firebase::logContinueToPlay(bet, betToGold(bet));
}

void GPTreskScene::handleRejoinGame(const JsonValue& reply) {
    // The old table is gone already, so after a refusal nobody would answer a request to play or to quit.
    if (readResult(reply) != Result::Done) return leave();
    onAllRoundCompleted();
    setTerms(getDouble(reply, "bet", 1), static_cast<float>(getDouble(reply, "bonus", 1)));
    waitToStart(kSecondsAfterChangeOfBet);
}

// During a match only a notice appears; the leaving itself happens in proceed(), which reads the
// heads-up layer's quit state. Quitting and Leaving ignore the call, so the server is not told
// again.
void GPTreskScene::onQuit() {
    if (stage_ == Stage::Playing) {
        removePopup(BoardID::NotifyPopup);
        NotifyPopup::showOn(*this, text(TextId::LeaveAfterMatch));
    } else if (stage_ != Stage::Quitting && stage_ != Stage::Leaving) {
        quit();
    }
}

void GPTreskScene::quit() {
    stage_ = Stage::Quitting;
    MessageSender::requestQuitInGame();
    reset();
}

void GPTreskScene::handleQuitInGame(const JsonValue&) {
    if (stage_ != Stage::ChangingBet) leave();
}

// Server messages are cut off first, so a late answer cannot restart play on a scene that is going
// away. With an ad, the lobby opens from onInterstitialEnded(), which needs the stage to be
// Leaving by then.
void GPTreskScene::leave() {
    stage_ = Stage::Leaving;
    MessageHandler::unregisterHandleMessage(this);
    stopAllActions();
    for (const RefPtr<Node>& child : getChildren()) {
        child->stopAllActions();
        child->setVisible(child == interfaceLayer_);
    }
    interfaceLayer_->hideLayerForQuit();
    LobbyScene::_backFromGameScene = true;

    if (exitAdEnabled_) {
        showInterstitial(kAdOnLeaving);
    } else {
        SceneManager::getInstance().openScene(SceneID::Lobby);
    }
}

}  // namespace tresk

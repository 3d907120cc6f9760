/*
 * Carries a visit to a table through its phases. Joining registers the handlers for the table's
 * requests, a ready request opens play, a hand is stored and offered for settlement, and quitting
 * ends the visit. The handlers are registered under this object, so stopPlaying can drop them
 * together.
 */
#include "server/match/tresk_game_match_manager.h"

#include "core/message_handler.h"
#include "engine/scene/node.h"
#include "server/match/match_pushes.h"
#include "server/server_offline.h"
#include "server/services/svr_log.h"
#include "server/services/svr_user_profile.h"

namespace tresk {
namespace {

/// No cards at all when any entry is not a card id.
CardList readHand(const JsonValue& request) {
    CardList hand;
    for (const JsonValue& entry : JsonHelper::getArray(request, "hand_cards")) {
        // One bad entry voids the hand: twelve card ids and one string give no cards, not twelve.
        if (!entry.IsInt() || !SvrCard::isCardId(entry.GetInt())) return {};
        hand.push_back(entry.GetInt());
    }
    return hand;
}

}  // namespace

TreskGameMatchManager::TreskGameMatchManager() {
    // These counters are static and outlive the manager, so each new one has to zero them.
    ServerOffline::_winJackpotRound = 0;
    ServerOffline::_matchCountPerOneTimeEnterRoom = 0;
}

TreskGameMatchManager::~TreskGameMatchManager() {
    stopPlaying();
}

void TreskGameMatchManager::joinGame(const GameMatchBundle& bundle) {
    // Ends the earlier visit's handlers and delays before its state is overwritten.
    stopPlaying();
    bundle_ = bundle;
    phase_ = Phase::Joined;
    bots_.clear();
    series_ = {};

    const auto on = [this](MessageID id, std::function<void(const JsonValue&)> answer) {
        MessageHandler::getInstance().registerHandleMessage(this, id, std::move(answer));
    };
    on(MessageID::ReadyRequest, [this](const JsonValue&) { onReady(); });
    on(MessageID::SendCardsRequest, [this](const JsonValue& request) { onPlayerHand(readHand(request)); });
    on(MessageID::StartGameRequest, [this](const JsonValue&) { onStartRequest(); });
    on(MessageID::QuitRequest, [this](const JsonValue&) { endGame(); });
}

void TreskGameMatchManager::onReady() {
    // Reopening a settled match would pay or charge it a second time.
    if (phase_ != Phase::Settled) phase_ = Phase::Playing;
}

void TreskGameMatchManager::onPlayerHand(CardList hand) {
    playerHand_ = std::move(hand);
    settleWhenAllHandsAreIn();
}

void TreskGameMatchManager::onStartRequest() {
    const double gold = SvrUserProfile::getMoney();
    if (bundle_.isJackpot) {
        // Too little gold for the fee leaves the visit open, whereas an ordinary table ends it.
        if (checkMoneyJackpot(gold)) startNewMatch();
    } else if (gold >= kLeastMoneyToPlay) {
        startNewMatch();
    } else {
        endGame();
    }
}

bool TreskGameMatchManager::checkMoneyJackpot(double gold) const {
    const bool enough = gold >= bundle_.jackpotFee;
    if (!enough) MatchPushes::sendJackpotFeeRequired(bundle_.jackpotFee);
    return enough;
}

void TreskGameMatchManager::endGame() {
    // Leaving costs the bet only while playing. The amount is a change, not a balance: a bet of
    // 500 passes -500.
    if (phase_ == Phase::Playing) SvrUserProfile::setMoney(MoneyReason::kEndMatch, -bundle_.bet);
    MatchPushes::sendEndGame();
    // Must stay last, because no member may be touched once the manager is destroyed.
    destroyInstance();
}

void TreskGameMatchManager::stopPlaying() {
    stopTimeline();
    MessageHandler::unregisterHandleMessage(this);
}

}  // namespace tresk

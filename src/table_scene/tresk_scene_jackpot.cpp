/*
 * Runs the jackpot series on the client: the rules, the fee and its refusals, the growing pot and
 * the win. The handlers store the server's word in round_ and potWon_ as it arrives, while
 * updateRoundJackpot(), updateUserRank1() and resetJackpot() bring the table's display in line
 * when the result layer calls them. An empty round_ means that no series is running, and
 * onAllRoundCompleted() brings the scene back to that state.
 */
#include "bridge/firebase.h"
#include "client/game_utils.h"
#include "client/notify_popup.h"
#include "client/user_data.h"
#include "core/globals.h"
#include "core/money.h"
#include "core/protocol.h"
#include "core/text_manager.h"
#include "server/services/svr_jackpot.h"
#include "table_scene/interface_layer.h"
#include "table_scene/tresk_scene.h"
#include "table_view/card_layer.h"

namespace tresk {
namespace {

using namespace JsonHelper;

constexpr float kSecondsBeforeRoundBanner = 1;
/// Above any frequency, so that the match which wins the pot ends in an interstitial.
constexpr int kInterstitialDue = 999;

}  // namespace

void GPTreskScene::openRoundPopup() {
    explainJackpot({});
}

void GPTreskScene::explainJackpot(std::function<void()> onDismissed) {
    // A look at the rules from the panel counts too, so startGame() will not bring them up again
    // until the bet changes.
    explainPending_ = false;
    GameUtils::showJackpotExplain2(this, std::move(onDismissed), betMoney_, s_jackpotRequire.jackpotFee);
}

void GPTreskScene::handleGiveJackpot(const JsonValue& push) {
    stage_ = Stage::Playing;
    if (!getValue(push, "players").IsArray()) return;
    interfaceLayer_->showJackpotRound(true);
    for (const JsonValue& player : getArray(push, "players")) {
        SlotInfo* seat = SlotManager::getInstance().getSlotInfo(getInt(player, "slot_index", kNoSeat));
        if (!seat) continue;
        const double gold = getDouble(player, "money", 0);
        // Read from the seat before it is overwritten: a seat at 5000 and a new balance of 4500
        // show as -500.
        const double change = gold - seat->getMoney();
        if (seat->isMain()) UserData::getInstance().setMoney(gold);
        seat->setMoney(gold);
        cardLayer_->showGiveJackpotMoney(SlotManager::getSlotOrderIdx(seat->getSlotIdx()), change);
        interfaceLayer_->runJackpotBackgroundAnimation(true);
    }
}

void GPTreskScene::handleJackpotState(const JsonValue& push) {
    round_ = JackpotRound{.index = getInt(push, "round_index", 0),
                          .pot = getDouble(push, "round_jackpot", 0),
                          .holderSeat = getInt(push, "win_slot_index", kNoSeat),
                          .streak = getInt(push, "consecutive", 0),
                          .streakFound = getBool(push, "consecutive_found", false),
                          .streakReset = getBool(push, "reset_jackpot", false)};
}

void GPTreskScene::handleJackpotRound(const JsonValue&) {
    interfaceLayer_->showJackpotRound(true);
}

void GPTreskScene::handleClaimJackpot(const JsonValue& push) {
    for (const JsonValue& player : getArray(push, "players")) {
        if (getInt(player, "slot_index", kNoSeat) != kPlayerSeat) continue;
        // Only the user data is raised here. The seat keeps its old amount until the pay-out is
        // shown, and takeGold() tells by that difference that the pay-out is still to come.
        UserData::getInstance().setMoney(getDouble(player, "money", 0));
        takeLevel(player);
    }
    const std::vector<TRJackpotInfo> winners = readJackpotWinners(push);
    cardLayer_->setJackpotInfo(winners);
    s_countShowInterstitial = kInterstitialDue;

    for (const TRJackpotInfo& winner : winners) {
        if (winner.slotIndex == kPlayerSeat) potWon_ = winner;
        // A pot of 9000 with two winners is logged as 4500 each. With no winners the loop does not
        // run, so nothing is divided by zero.
        const double share = getDouble(push, "round_jackpot", 0) / static_cast<double>(winners.size());
        Firebase::logWinJackpot(GameUtils::getGameName(), winner.slotIndex, getInt(push, "round_index", 0), share,
                                betMoney_);
    }
}

void GPTreskScene::handleCheckJackpotMoney(const JsonValue& push) {
    // Gives the choice back to the player, since onContinueClick() goes no further outside Idle.
    stage_ = Stage::Idle;
    const Result result = readResult(push);
    if (result == Result::BelowJackpotFee) {
        showGoldRequired(push, kFeeNoticeHeight);
    } else if (result == Result::BelowJackpotMinimum) {
        removePopup(BoardID::YesNoConfirmPopup);
        removePopup(BoardID::NotifyPopup);
        showGoldRequired(push, kMinimumNoticeHeight);
    }
    if (s_startMatchCount > 0) showOffers(true);
}

void GPTreskScene::showGoldRequired(const JsonValue& refusal, float height) {
    constexpr float kWidth = 560;
    const std::string required = GameUtils::MoneyFormatShortCut(getDouble(refusal, "require", 0), "$");
    NotifyPopup::showOn(*this, text(TextId::JackpotNotEnoughGold, required))->setSize(kWidth, height);
}

void GPTreskScene::updateRoundJackpot() {
    if (!round_) return onAllRoundCompleted();
    interfaceLayer_->showJackpotRound(true);
    interfaceLayer_->setRoundJackpot(round_->pot, round_->index);
    jackpotMoney_ = round_->pot;
    if (round_->index <= 0) return;
    // The index is copied because round_ may be replaced or emptied before the banner appears.
    after(kSecondsBeforeRoundBanner, [this, index = round_->index] { cardLayer_->showStartRoundEffect(index); });
}

void GPTreskScene::updateUserRank1() {
    if (!round_) return resetJackpot();
    // Without a streak the crown stays where it was.
    if (!round_->streakFound) return;
    clearCrowns();
    interfaceLayer_->setUserRank1(round_->holderSeat, true);
    cardLayer_->showWinConsecutive(SlotManager::getSlotOrderIdx(round_->holderSeat), round_->streak);
}

void GPTreskScene::clearCrowns() {
    for (const RefPtr<SlotInfo>& seat : SlotManager::getInstance().getSlotInfo()) {
        interfaceLayer_->setUserRank1(seat->getSlotIdx(), false);
    }
}

// Clears only what the table shows of the streak; round_ is left alone, so a running series goes
// on.
void GPTreskScene::resetJackpot() {
    clearCrowns();
    interfaceLayer_->setRoundJackpotUser(nullptr);
    interfaceLayer_->setRoundJackpotWinConsecutive(0);
}

void GPTreskScene::onAllRoundCompleted() {
    // With these two empty, inRound() turns false and takeGold() gives the seat the plain balance
    // again.
    round_.reset();
    potWon_.reset();
    jackpotMoney_ = 0;
    interfaceLayer_->setRoundJackpot(0, 0);
    resetJackpot();
    interfaceLayer_->setChangeBetEnabled(true);
}

}  // namespace tresk

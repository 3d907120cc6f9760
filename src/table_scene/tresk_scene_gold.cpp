/*
 * Brings the balance and level from server messages into the user data, and answers gifts, video
 * rewards and the hourly bonus. The handlers that change the balance go through takeGold(), take
 * the change it returns as the amount earned where they need one, and then have the interface
 * layer update the money. For the hourly bonus that update waits until the popup calls back.
 */
#include <cmath>

#include "bridge/firebase.h"
#include "client/ad_offers.h"
#include "client/user_data.h"
#include "core/protocol.h"
#include "core/text_manager.h"
#include "popups/get_money_to_play_popup.h"
#include "popups/reward_popup.h"
#include "popups/video_rewards_popup.h"
#include "table_scene/interface_layer.h"
#include "table_scene/tresk_scene.h"
#include "table_view/card_layer.h"

namespace tresk {
namespace {

using namespace JsonHelper;

constexpr std::string_view kAnalyticsPlace = "gameplay";
constexpr float kSecondsBeforeFreeGoldAd = 1;

}  // namespace

// The message must carry the new balance, not a difference; a missing amount reads as 0. Suppose a
// won pot awaits its pay-out with 6000 in potWon_, the user holds 6000 and the seat has 1000. A
// message of 6500 gives a change of 500: the seat goes to 1500, potWon_ and the user to 6500, and
// the card layer gets the new amount for the pay-out.
double GPTreskScene::takeGold(const JsonValue& message) {
    UserData& user = UserData::getInstance();
    const double gold = getDouble(message, "money", 0);
    // The change has to be worked out before the user's money is overwritten below.
    const double change = gold - user.getMoney();
    if (SlotInfo* seat = SlotManager::getInstance().getSlotInfo(kPlayerSeat)) {
        // A pot that is won reaches the seat only with its pay-out, which must then not undo this change.
        const bool awaitsPayOut = potWon_ && seat->getMoney() != potWon_->money;
        seat->setMoney(awaitsPayOut ? seat->getMoney() + change : gold);
        if (potWon_) potWon_->money = gold;
        if (awaitsPayOut) cardLayer_->setJackpotInfo({*potWon_});
    }
    user.setMoney(gold);
    return change;
}

void GPTreskScene::takeLevel(const JsonValue& message) {
    UserData& user = UserData::getInstance();
    user.setLevel(getInt(message, "level", 0));
    user.setLevelExp(getInt(message, "level_exp", 0));
    user.setNextLevelExp(getInt(message, "next_exp", 0));
}

void GPTreskScene::handleUserData(const JsonValue& reply) {
    takeGold(reply);
    takeLevel(reply);
    interfaceLayer_->updateMoney();
}

void GPTreskScene::handleSaviorGoldBonusPopup(const JsonValue& reply) {
    GetMoneyToPlayPopup::show(*this, reply, kTableBoardZOrder);
}

void GPTreskScene::handleSaviorGoldBonus(const JsonValue& reply) {
    const double gift = takeGold(reply);
    interfaceLayer_->updateMoney();
    after(kSecondsBeforeFreeGoldAd, [] { showInterstitialAfterReward("getmoneydefault"); });
    requestTicket(true);
    Firebase::logGetMoneyDefault(kAnalyticsPlace, static_cast<float>(std::trunc(gift)));
}

void GPTreskScene::handleGoldBonus(const JsonValue& reply) {
    const double earned = takeGold(reply);
    interfaceLayer_->updateMoney();
    interfaceLayer_->onVideoAdsMoney(reply);
    if (auto* offer = GetMoneyToPlayPopup::findIn(*this)) offer->offerVideo(true, getDouble(reply, "ads_money", 0));

    recordVideoReward(kAnalyticsPlace, earned);
}

void GPTreskScene::handleVideoAdsMoney(const JsonValue& reply) {
    interfaceLayer_->onVideoAdsMoney(reply);
}

void GPTreskScene::handleLadderAvailable(const JsonValue& reply) {
    const bool enabled = getBool(reply, "result", false);
    const double availableAt = getDouble(reply, "video_reward_available_at", 0);
    // An open popup takes the news instead of the rewards panel, not in addition to it.
    if (auto* offer = GetMoneyToPlayPopup::findIn(*this)) {
        offer->onVideoRewardEnable(enabled, availableAt);
    } else {
        interfaceLayer_->updateLayoutRewards(enabled, availableAt);
    }
}

void GPTreskScene::handleLadder(const JsonValue& reply) {
    VideoRewardsPopup::show(*this, reply, kTableBoardZOrder);
}

void GPTreskScene::handleHourlyBonus(const JsonValue& reply) {
    // When the bonus view returns false, no gold is taken and no popup opens.
    if (!interfaceLayer_->hourlyBonus().onHourlyBonusData(reply)) return;
    // The match goes on behind the popup, so the balance is taken now, while it is still the latest.
    RewardPopup::show(*this, text(TextId::RewardReceived), takeGold(reply), [this] {
        interfaceLayer_->updateMoney();
        interfaceLayer_->hourlyBonus().onRewardTaken();
    });
}

}  // namespace tresk

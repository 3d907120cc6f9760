/*
 * Answers the requests for free gold: log-in, hourly and video bonuses, and the savior offers for
 * a player short of gold. A handler that pays does so before it reads the balance, so the money in
 * its reply includes the reward. A log-in request sends the hourly reply, then its own, then the
 * savior offers if they are due.
 */
#include "core/transport.h"
#include "server/replies/replies.h"
#include "server/server_offline.h"
#include "server/services/svr_hourly_bonus.h"
#include "server/services/svr_log.h"
#include "server/services/svr_time_bonus.h"
#include "server/services/svr_user_profile.h"
#include "server/services/svr_video_ads.h"

namespace tresk::replies {
namespace {

constexpr int kSaviorGold = 10'000;

// Both the video and the savior bonus are paid through here, so neither can miss the shared flag.
void giveGold(std::string_view reason, double amount) {
    SvrUserProfile::setMoney(reason, amount);
    ServerOffline::_getBonusGold = true;
}

// The amount's type is left open, so the whole-number constant and the video bonus each reach the
// JSON in their own type.
JsonObject saviorOffer(SaviorType type, auto gold) {
    return JsonObject().add("savior_status", SaviorStatus::Available).add("free_money", gold).add("savior_type", type);
}

void addAmounts(JsonObject& reply, auto amount, auto nextAmount, auto daysAway) {
    reply.add("bonus_money", amount).add("next_bonus_money", nextAmount).add("welcome_back_day", daysAway);
}

}  // namespace

void onLogInBonusMoney(const JsonValue& request) {
    sendHourlyBonusData(false);

    const LogInBonus bonus = SvrUserProfile::getLogInBonus();
    Message reply(MessageID::LogInBonusReply);
    reply.add("result", bonus.kind).add("money", SvrUserProfile::getMoney());
    if (bonus.kind == LogInBonus::Kind::None) {
        // The three amounts are sent as zeros without a bonus, so the reply has the same members
        // either way.
        addAmounts(reply, 0, 0, 0);
    } else {
        addAmounts(reply, bonus.amount, bonus.nextAmount, static_cast<double>(bonus.daysAway));
    }
    ServerManager::sendMessage(reply);

    // Comes after the log-in reply and reads the balance afresh.
    onRequestSaviorPopup(request);
}

void sendHourlyBonusData(bool justClaimed) {
    // Read before the reward, whose first reading starts the first wait: a new player is told of no wait yet.
    const double readyAt = SvrHourlyBonus::getCurrentHourlyBonusCountDown();
    const double reward = SvrHourlyBonus::getCurrentHourlyBonus();
    ServerManager::sendMessage(Message(MessageID::HourlyBonusReply)
                                   .add("money", SvrUserProfile::getMoney())
                                   .add("count_down_time", readyAt)
                                   .add("free_money", reward)
                                   .add("result", resultOf(justClaimed)));
}

void onRequestGetHourlyBonus(const JsonValue&) {
    // The claim runs before the call it is an argument of, so the countdown and reward sent are
    // those after the claim.
    sendHourlyBonusData(SvrHourlyBonus::applyClaimHourlyReward());
}

void onRequestBonus(const JsonValue&) {
    // Decided once, before the count goes up, so the reply still reports success when this very
    // watch uses up the day's allowance.
    const bool pays = !SvrVideoAds::isReachVideoWatchPerDay();
    if (pays) {
        SvrVideoAds::updateWatchVideoCount();
        giveGold(MoneyReason::kVideoBonus, SvrVideoAds::getWatchVideoBonus());
    }
    ServerManager::sendMessage(Message(MessageID::VideoBonusReply)
                                   .add("result", resultOf(pays))
                                   .add("money", SvrUserProfile::getMoney())
                                   .add("ads_money", SvrVideoAds::getNextWatchVideoBonus()));
}

void onVideoAdsMoney(const JsonValue&) {
    // Reset first, so the amount sent is the one that follows the reset.
    SvrVideoAds::resetWatchVideoBonus();
    ServerManager::sendMessage(
        Message(MessageID::VideoAdsMoneyReply).add("ads_money", SvrVideoAds::getNextWatchVideoBonus()));
}

void onRequestSaviorPopup(const JsonValue&) {
    // Exactly kLeastMoneyToPlay is enough to play, so it brings no offer.
    if (SvrUserProfile::getMoney() >= kLeastMoneyToPlay) return;
    JsonArray offers;
    offers.add(saviorOffer(SaviorType::FreeGold, kSaviorGold));
    // Listed even while video rewards are off; the two extra members tell the client whether and
    // when it can be used.
    offers.add(saviorOffer(SaviorType::Video, SvrVideoAds::getNextWatchVideoBonus())
                   .add("video_reward_enable", SvrTimeBonus::isVideoRewardEnabled())
                   .add("video_reward_available_at", SvrTimeBonus::getCurrentVideoRewardAvailableAt()));
    ServerManager::sendMessage(
        Message(MessageID::SaviorPopupReply).add("result", Result::Done).add("savior_list", offers));
}

void onRequestSaviorBonus(const JsonValue&) {
    // The same constant that the popup quotes, so the offer and the payment agree.
    giveGold(MoneyReason::kSaviorBonus, kSaviorGold);
    ServerManager::sendMessage(
        Message(MessageID::SaviorBonusReply).add("result", Result::Done).add("money", SvrUserProfile::getMoney()));
}

}  // namespace tresk::replies

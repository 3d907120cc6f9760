/*
 * Answers the requests about the video-reward ladder: whether it is on, where the player stands,
 * claiming a step and skipping one. SvrTimeBonus keeps the state and these handlers turn it into
 * replies. The info and claim replies both use addLadder, so they describe a ladder with the same
 * members.
 */
#include <algorithm>

#include "core/transport.h"
#include "server/replies/replies.h"
#include "server/services/svr_log.h"
#include "server/services/svr_time_bonus.h"
#include "server/services/svr_user_profile.h"

namespace tresk::replies {
namespace {

// A time below zero is sent as 0: -1 becomes 0, and 90 stays 90.
double countDownOf(const LadderState& state) {
    return std::max(0.0, state.availableAt);
}

void addLadder(JsonObject& reply, const Ladder& ladder) {
    const auto& [tier, state] = ladder;
    // The client takes the last amount for the lottery's, so there is one even when the lottery has no prizes.
    std::vector<double> amounts = tier.stepRewards;
    // Only the last lottery prize is shown. Steps of 100 and 200 with prizes of 500 and 900 give
    // 100, 200, 900.
    amounts.push_back(tier.lottery.empty() ? 0 : tier.lottery.back().gold);

    // Skipping opens at the tier's skippable step: if that is 3, step 2 cannot be skipped but
    // steps 3 and 4 can.
    reply.add("reward_level", tier.level)
        .add("max_round", tier.maxRound)
        .add("current_round", state.currentRound)
        .add("enable", state.enable)
        .add("current_step", state.currentStep)
        .add("count_down", countDownOf(state))
        .add("video_reward_reset_at", SvrTimeBonus::getVideoRewardResetTime())
        .add("skippable", state.currentStep >= tier.skippableStep)
        .add("data", amounts);
}

}  // namespace

void onRequestIsVideoRewardFunctionEnable(const JsonValue&) {
    const bool enabled = SvrTimeBonus::isVideoRewardEnabled();
    // The time is looked up only while the ladder is on, and it is sent as it is, without the
    // floor of countDownOf.
    const double availableAt = enabled ? SvrTimeBonus::getCurrentVideoRewardAvailableAt() : LadderState::kClosed;
    ServerManager::sendMessage(Message(MessageID::VideoRewardEnableReply)
                                   .add("result", enabled)
                                   .add("video_reward_available_at", availableAt));
}

void onRequestVideoRewardInfo(const JsonValue&) {
    Message reply(MessageID::VideoRewardInfoReply);
    if (const std::optional<Ladder> ladder = SvrTimeBonus::getVideoRewardData(true)) {
        addLadder(reply, *ladder);
    } else {
        reply.add("enable", false);
    }
    ServerManager::sendMessage(reply);
}

void onRequestVideoRewardClaim(const JsonValue& request) {
    // Claimed before the ladder is read, so the reply shows the ladder as the claim left it.
    const LadderClaim claim = SvrTimeBonus::claimVideoRewardBonus();
    const std::optional<Ladder> ladder = SvrTimeBonus::getVideoRewardData(false);

    Message reply(MessageID::VideoRewardClaimReply);
    if (ladder && claim.gold > 0) {
        SvrUserProfile::setMoney(MoneyReason::kClaimVideoReward, claim.gold);
        // The skip flag is only echoed from the request and has no part in the claim. The balance
        // is read after the payment above.
        reply.add("is_skip_waiting_phase", JsonHelper::getBool(request, "is_skip_waiting_phase", false))
            .add("result", true)
            .add("bonus_money", claim.gold)
            .add("is_lottery", claim.isLottery)
            .add("money", SvrUserProfile::getMoney());
        addLadder(reply, *ladder);
    } else {
        reply.add("result", false);
    }
    ServerManager::sendMessage(reply);
}

void onRequestVideoRewardSkip(const JsonValue&) {
    // When there is no state to return, a default one fills the reply, so the client is answered
    // either way.
    const LadderState state = SvrTimeBonus::skipVideoRewardStep().value_or(LadderState());
    ServerManager::sendMessage(Message(MessageID::VideoRewardSkipReply)
                                   .add("current_step", state.currentStep)
                                   .add("count_down", countDownOf(state)));
}

}  // namespace tresk::replies

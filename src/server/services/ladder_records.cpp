/*
 * Turns the video-reward ladder's terms and the player's progress from JSON into plain structs,
 * and the progress back into JSON text. Absent members get defaults rather than failing, so a tier
 * should pass isPlayable before its steps are used.
 */
#include "server/services/ladder_records.h"

#include "core/json_builder.h"
#include "core/time.h"

namespace tresk {

using namespace JsonHelper;

LadderTier LadderTier::read(const JsonValue& tier) {
    LadderTier result{.level = getInt(tier, "lv", 0),
                      .maxStep = getInt(tier, "max_step", 0),
                      .countDownTime = getInt(tier, "count_down_time", 0),
                      .skippableStep = getInt(tier, "skippable_step", 0),
                      .maxRound = getInt(tier, "max_round", 0),
                      .stepRewards = toDoubles(getValue(tier, "reward_moneys"))};
    for (const JsonValue& prize : getArray(tier, "bonus_reward_moneys")) {
        if (prize.IsObject()) result.lottery.push_back({getDouble(prize, "ratio", 0), getInt(prize, "money", 0)});
    }
    return result;
}

bool LadderTier::isPlayable() const {
    // With three step rewards, a maxStep of 3 is playable and 4 is not, as the step with index 3
    // would have no reward. With no ordinary steps, the lottery alone must offer something.
    return maxStep >= 0 && maxStep <= std::ssize(stepRewards) && (maxStep > 0 || !lottery.empty());
}

LadderState LadderState::read(const JsonValue& state) {
    // The -1 marks an absent time, so a stored -1 is replaced by the current time too.
    const double claimedAt = getDouble(state, "last_reward_claimed_at", -1);
    return {.enable = getBool(state, "enable", false),
            .availableAt = getDouble(state, "available_at", 0),
            .currentStep = getInt(state, "current_step", 0),
            .currentRound = getInt(state, "current_round", 0),
            .currentStepSkipped = getBool(state, "current_step_skipped", false),
            .lastClaimedAt = claimedAt == -1 ? static_cast<double>(GameUtils::getCurrentTime()) : claimedAt};
}

std::string LadderState::toString() const {
    // These member names must stay the same as those in read, or saved progress would come back as
    // defaults.
    return JsonObject()
        .add("enable", enable)
        .add("available_at", availableAt)
        .add("current_step", currentStep)
        .add("current_round", currentRound)
        .add("current_step_skipped", currentStepSkipped)
        .add("last_reward_claimed_at", lastClaimedAt)
        .toString();
}

}  // namespace tresk

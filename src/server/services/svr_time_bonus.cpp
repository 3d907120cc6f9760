/*
 * Runs the video-reward ladder on two stored JSON texts, the chosen tier and the player's state.
 * Reading, claiming and skipping all start from getVideoRewardData, which restarts a missing
 * ladder, optionally one from an earlier day, and corrects times that lie too far ahead. A claim
 * pays the current step's reward and moves on; at step maxStep it draws from the lottery, begins
 * the next round and chooses the tier again. Changed state is saved before the call returns, and
 * the gold is handed back without touching the balance.
 */
#include "server/services/svr_time_bonus.h"

#include <algorithm>
#include <cmath>

#include "bridge/remote_config.h"
#include "core/encoded_storage.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/time.h"
#include "engine/storage/files.h"
#include "server/services/svr_level.h"

namespace tresk::SvrTimeBonus {
namespace {

using namespace GameUtils;
using namespace JsonHelper;

// Stored apart from the state and rewritten only by chooseTier, so a level gained or a remote
// change during a round takes effect at the next round or restart.
constexpr std::string_view kTierKey = "video_reward_data";
constexpr std::string_view kStateKey = "video_reward_user_data";
constexpr std::string_view kFallbackTierFile = "video_reward_data.json";

double now() {
    return static_cast<double>(getCurrentTime());
}

/// The last tier that the player's level reaches, or the first one when it reaches none.
void chooseTier() {
    const int level = SvrLevel::getLevel();
    const JsonValue tiers = getRemoteDocument("function_time_bonus_master_json", "video_reward_master_data.json");
    // Points into tiers, which must stay alive until the entry is converted to text below.
    const JsonValue* chosen = nullptr;
    // Relies on the tiers being sorted by rising level, as it stops at the first one above the
    // player. With levels 1, 10 and 20, a player at level 12 gets the tier for 10. A player below
    // the first playable tier still gets that one, because nothing was chosen before it.
    for (const JsonValue& entry : elements(tiers)) {
        const LadderTier tier = LadderTier::read(entry);
        if (!tier.isPlayable()) continue;
        if (!chosen || tier.level <= level) chosen = &entry;
        if (tier.level > level) break;
    }
    // With no playable tier in the remote document, the packaged tier is stored instead; load
    // checks again whether it is playable.
    const std::string entry = chosen ? convertValueToString(*chosen) : files().require(kFallbackTierFile).value_or("");
    setStringForKeyUserDefault(kTierKey, entry);
}

void save(const LadderState& state) {
    setStringForKeyUserDefault(kStateKey, state.toString());
}

// Gives nothing unless the tier is playable and the state is an object with members. That result
// is what makes checkAndResetVideoRewardDataOnNewDay start a new ladder.
std::optional<Ladder> load() {
    const JsonValue tier = parseStringToJson(getStringForKeyUserDefault(kTierKey));
    const JsonValue state = parseStringToJson(getStringForKeyUserDefault(kStateKey));
    Ladder ladder{LadderTier::read(tier), LadderState::read(state)};
    const bool sound = ladder.tier.isPlayable() && state.IsObject() && !state.ObjectEmpty();
    return sound ? std::optional(std::move(ladder)) : std::nullopt;
}

bool isFromEarlierDay(const LadderState& state) {
    return dayDiff(now(), state.lastClaimedAt) > 0;
}

double drawPrize(const LadderTier& tier) {
    // Narrowing can round a draw up to 1, which no prize covers.
    const float draw = std::min(static_cast<float>(randomDoubleInRange(0, 1)), std::nextafter(1.f, 0.f));
    // Adds up the chances until the sum passes the draw. With chances 0.5, 0.3 and 0.2, a draw of
    // 0.6 passes over the first sum, 0.5, and wins the second prize at 0.8.
    float covered = 0;
    for (const LadderTier::Prize& prize : tier.lottery) {
        // Clamping keeps a negative chance from shrinking the sum and so taking room from the
        // other prizes.
        covered += static_cast<float>(std::clamp(prize.chance, 0.0, 1.0));
        if (covered > draw) return prize.gold;
    }
    // Reached when the chances total less than 1: with a total of 0.7, a draw of 0.9 wins no gold.
    return 0;
}

void startWait(const LadderTier& tier, LadderState& state) {
    state.lastClaimedAt = now();
    state.availableAt = now() + tier.countDownTime;
    // The skip applied to the step just claimed; the next one has its own wait.
    state.currentStepSkipped = false;
}

// Changes and saves its own copy of the state, leaving the caller's as it was before the claim.
// The caller has ruled out negative steps and those from maxStep on, so the step can serve as the
// index before it is raised.
double claimVideoRewardNormalBonus(const LadderTier& tier, LadderState state) {
    const double gold = tier.stepRewards[state.currentStep++];
    startWait(tier, state);
    save(state);
    return gold;
}

/// The lottery ends a round; the next one is played on the tier that the player has reached by then.
double claimVideoRewardExtraBonus(const LadderTier& tier, LadderState state) {
    startWait(tier, state);
    state.currentStep = 0;
    state.currentRound = saturatingAdd(state.currentRound, 1);
    // Rounds count from 0: with maxRound 3, finishing round 2 gives 3 and closes the ladder.
    // Closing has to follow startWait, which would otherwise overwrite kClosed with an ordinary
    // wait.
    state.enable = state.currentRound < tier.maxRound;
    if (!state.enable) state.availableAt = LadderState::kClosed;
    chooseTier();
    save(state);
    // Draws from the tier of the round just played, since the parameter is the loaded copy and
    // chooseTier changed only the stored one.
    return drawPrize(tier);
}

/// A claim made while the clock ran ahead left a wait that ends further off than the tier's; it counts, from now on,
/// as the tier's full wait. Its day counts as today, so that the ladder starts afresh at the next midnight rather
/// than on the day after that claim.
void forgiveClockThatRanAhead(Ladder& ladder) {
    // A negative wait counts as 0, so the limit never falls before now. At time 1000 with a wait
    // of 300, an availableAt of 5000 is brought back to 1300.
    const double latest = now() + std::max(ladder.tier.countDownTime, 0);
    if (ladder.state.availableAt <= latest && ladder.state.lastClaimedAt <= now()) return;
    ladder.state.availableAt = std::min(ladder.state.availableAt, latest);
    ladder.state.lastClaimedAt = std::min(ladder.state.lastClaimedAt, now());
    save(ladder.state);
}

void checkAndResetVideoRewardDataOnNewDay(bool resetOnNewDay) {
    const std::optional<Ladder> ladder = load();
    if (!ladder || (resetOnNewDay && isFromEarlierDay(ladder->state))) initVideoRewardDatas();
}

}  // namespace

bool isVideoRewardEnabled() {
    return RemoteConfig::getBoolean("function_time_bonus_enable", true) &&
           s_versionCode >= RemoteConfig::getInteger("function_time_bonus_version_code", 0);
}

void initVideoRewardDatas() {
    chooseTier();
    LadderState state = LadderState::read(getDocumentFromFilename("video_reward_user_data.json"));
    // Marks the new ladder as today's. The time in the packaged state would otherwise decide
    // whether the next call resets it again.
    state.lastClaimedAt = now();
    save(state);
}

std::optional<Ladder> getVideoRewardData(bool resetOnNewDay) {
    checkAndResetVideoRewardDataOnNewDay(resetOnNewDay);
    // Loaded again because the check above may have replaced both stored texts.
    std::optional<Ladder> ladder = load();
    if (ladder) forgiveClockThatRanAhead(*ladder);
    return ladder;
}

LadderClaim claimVideoRewardBonus() {
    // Does not reset for a new day first, so a step that was open before midnight can still be
    // claimed after it.
    const std::optional<Ladder> ladder = getVideoRewardData(false);
    if (!ladder) return {};
    const auto& [tier, state] = *ladder;
    // A step equal to maxStep passes, because that position is the lottery.
    if (!state.enable || state.availableAt > now() || state.currentStep < 0 || state.currentStep > tier.maxStep) {
        return {};
    }

    const bool isLottery = state.currentStep == tier.maxStep;
    const double gold = isLottery ? claimVideoRewardExtraBonus(tier, state) : claimVideoRewardNormalBonus(tier, state);
    // Tests the state from before the claim, whose saved successor already carries today's time.
    // After midnight the progress just saved gives way to a fresh ladder, while the gold from the
    // claim is still returned.
    if (isFromEarlierDay(state)) initVideoRewardDatas();
    return {gold, isLottery};
}

std::optional<LadderState> skipVideoRewardStep() {
    std::optional<Ladder> ladder = getVideoRewardData(false);
    if (!ladder || ladder->state.currentStep < ladder->tier.skippableStep) return std::nullopt;
    // Claiming compares this time with the clock, so setting it to now opens the step at once.
    ladder->state.availableAt = now();
    ladder->state.currentStepSkipped = true;
    save(ladder->state);
    return ladder->state;
}

double getCurrentVideoRewardAvailableAt() {
    const std::optional<Ladder> ladder = getVideoRewardData(true);
    if (!ladder || ladder->state.currentRound >= ladder->tier.maxRound) return LadderState::kClosed;
    const auto& [tier, state] = *ladder;
    // Less than one second left counts as ready. With skippableStep 2 and a minute to go, step 1
    // answers the end of the wait, while step 2 answers now because a video can end it.
    const bool mustWait = state.availableAt - now() >= 1 && state.currentStep < tier.skippableStep;
    return mustWait ? state.availableAt : now();
}

double getVideoRewardResetTime() {
    return static_cast<double>(getStartTimeOfNextDay(now()));
}

}  // namespace tresk::SvrTimeBonus

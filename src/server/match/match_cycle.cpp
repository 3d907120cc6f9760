/*
 * Runs a match from its start up to the bots' last move. Starting one clears the hands, seats or
 * replaces bots, and puts a timeline node in the scene that announces the bonus, collects the fees
 * at a jackpot table and deals. Each bot's move is a delayed step on that same node, and every
 * move asks whether the match can be settled. The node serves one match, and the next start
 * removes it.
 */
#include <algorithm>
#include <numeric>

#include "core/random.h"
#include "engine/director.h"
#include "engine/scene/layer.h"
#include "rules/bot_hand.h"
#include "rules/deal.h"
#include "rules/game_rule_helper.h"
#include "rules/svr_bot_helper.h"
#include "server/match/match_pushes.h"
#include "server/match/saved_match.h"
#include "server/match/tresk_game_match_manager.h"
#include "server/server_offline.h"
#include "server/services/svr_user_profile.h"

namespace tresk {
namespace {

constexpr float kPauseBeforeFees = 1;
constexpr float kPauseAfterFees = 4.5f;
constexpr double kShortestThinking = 3;
constexpr double kLongestThinking = 7;

void dealToPlayer(const CardList& hand) {
    const Combination special = GameRuleHelper::getSpecialTreskCombination(hand);
    // Without a special the player receives the hand as the simple bot arranges it. With one, the
    // cards keep the order of the search, and the leading category is split off and sent
    // separately.
    if (special.empty()) return MatchPushes::sendCardToPlayer(SvrHelper::simpleBotHand(hand), CardHand::None);
    MatchPushes::sendCardToPlayer({special.begin() + 1, special.end()},
                                  GameRuleHelper::convertToCardHand(special.front()));
}

}  // namespace

void TreskGameMatchManager::startNewMatch() {
    ++ServerOffline::_matchCountPerOneTimeEnterRoom;
    ServerOffline::_winBetMultiple = 0;
    ServerOffline::_winJackpotRound = 0;

    // The reset comes first because it seats bots at an empty table, whom `onBotData` then reads
    // by seat. It may also replace the series, so `beginRound` has to follow it for a fresh pot to
    // start at round 1.
    onResetData();
    onBotData();

    phase_ = Phase::Playing;
    series_.beginRound();
    runStartSequence();
}

void TreskGameMatchManager::onResetData() {
    playerHand_.clear();
    for (SvrBotData& bot : bots_) bot.hand.clear();
    if (bots_.empty()) seatBots();
    // A pot that was won stays in the series until the next match, when pot, round count and
    // streak are cleared together.
    if (isJackpotWon()) series_ = {};
}

void TreskGameMatchManager::seatBots() {
    bots_ = SvrBotHelper::getBotInfo(bundle_.botCount, bundle_, getCurrentAvatarChecked(kNoSeat));
    std::vector<int> everyone(bots_.size());
    std::iota(everyone.begin(), everyone.end(), 0);
    MatchPushes::sendBotData(bots_, everyone);
}

void TreskGameMatchManager::onBotData() {
    std::vector<int> replaced;
    for (int seat = 1; seat < seatCount(); ++seat) {
        SvrBotData& bot = bots_[seat - 1];
        // At a jackpot table a bot must be able to pay the next fee: with a fee of 100, 99 gold is
        // broke and 100 is not.
        const bool broke = bundle_.isJackpot ? bot.money < bundle_.jackpotFee : bot.money <= 0;
        if (!broke) continue;
        series_.vacate(seat);
        // The leaving bot's avatar does not count as in use, so its successor may draw it again.
        bot = SvrBotHelper::changeBot(bundle_, getCurrentAvatarChecked(seat));
        replaced.push_back(seat - 1);
    }
    MatchPushes::sendBotData(bots_, replaced);
}

std::vector<std::string> TreskGameMatchManager::getCurrentAvatarChecked(int leftOutSeat) const {
    std::vector<std::string> avatars{SvrUserProfile::getAvatar()};
    for (int seat = 1; seat < seatCount(); ++seat) {
        if (seat != leftOutSeat) avatars.push_back(bots_[seat - 1].avatar);
    }
    return avatars;
}

void TreskGameMatchManager::runStartSequence() {
    std::vector steps{call([this] {
        // The multiplier is kept for settlement, where it scales the player's total but not the
        // bots'.
        bonusMulti_ = SvrHelper::randomMultiplyBonus(bundle_.multiplyBonuses);
        MatchPushes::sendMatchInfo(bonusMulti_);
    })};
    if (bundle_.isJackpot) {
        // With these pauses the cards of a jackpot match come 5.5 seconds after the bonus.
        steps.push_back(sequence(delay(kPauseBeforeFees), call([this] { fillJackpot(); }), delay(kPauseAfterFees)));
    }
    steps.push_back(call([this] { onDealCard(); }));

    stopTimeline();
    // The node draws nothing and only carries the timed steps, to which `sendCardToBot` adds
    // later.
    timeline_ = create<Node>();
    timeline_->setVisible(false);
    timeline_->run(sequence(std::move(steps)));
    if (Scene* scene = director().getRunningScene()) scene->addChild(timeline_);
}

void TreskGameMatchManager::onDealCard() {
    const int city = bundle_.cityId;
    const Deal deal =
        SvrHelper::checkDealCard(SvrUserProfile::getNumberPlayer(city), SvrUserProfile::getMatchCount(city),
                                 SvrUserProfile::getMoney(), bundle_.bet);
    saveMatch({city, bundle_.bet, bonusMulti_});

    dealToPlayer(deal[kPlayerSeat]);
    // A table with more seats than the deal has hands must not read past the deal.
    const int dealtSeats = std::min(seatCount(), static_cast<int>(deal.size()));
    for (int seat = 1; seat < dealtSeats; ++seat) sendCardToBot(deal[seat], seat - 1);

    SvrUserProfile::addMatchCount(city, 1);
    ServerOffline::_getBonusGold = false;
}

void TreskGameMatchManager::sendCardToBot(CardList dealt, int bot) {
    const auto thinking = static_cast<float>(GameUtils::randomDoubleInRange(kShortestThinking, kLongestThinking));
    // The cards move into the closure because the parameter is gone when the delay of 3 to 7
    // seconds ends.
    timeline_->run(
        sequence(delay(thinking), call([this, bot, dealt = std::move(dealt)] { onBotPlayCard(bot, dealt); })));
}

void TreskGameMatchManager::onBotPlayCard(int bot, const CardList& dealt) {
    bots_[bot].hand = SvrHelper::aiBotHand(dealt);
    MatchPushes::sendBotDoneStatus(bot);
    settleWhenAllHandsAreIn();
}

void TreskGameMatchManager::stopTimeline() {
    if (timeline_) timeline_->removeFromParent();
    timeline_ = nullptr;
}

}  // namespace tresk

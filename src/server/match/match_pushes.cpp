/*
 * Packs the events of a match into messages and hands each to `sendMessage`. Helpers build the
 * parts that recur, such as a seat's money and the player's level fields. Nothing here changes the
 * match or the profile: balances, levels and the series are read as they stand, so callers have to
 * update them before they send.
 */
#include "server/match/match_pushes.h"

#include "core/protocol.h"
#include "core/transport.h"
#include "server/services/svr_level.h"
#include "server/services/svr_user_profile.h"

namespace tresk::MatchPushes {
namespace {

using ServerManager::sendMessage;

// Extends the given object in place and returns it, so it serves a whole message as well as one
// seat's entry.
JsonObject& addLevel(JsonObject& object) {
    return object.add("level", SvrLevel::getLevel())
        .add("level_exp", SvrLevel::getLevelExp())
        .add("next_exp", SvrLevel::getNextLevelExp());
}

JsonObject seatMoney(int seat, double money) {
    return JsonObject().add("slot_index", seat).add("money", money);
}

// The money is the bot's balance, but the results are seen from the player's side: a 3 means that
// the player won 3 points from this bot. A single category marks a whole-hand special and is
// repeated as such; three rows send None.
JsonObject botResult(const SeatOutcome& seat, double money) {
    const auto [cards, categories] = SvrHelper::seperateCardAndCombine(seat.hand);
    return JsonObject()
        .add("hand_cards", cards)
        .add("list_combine", categories)
        .add("money", money)
        .add("results", seat.playerScores)
        .add("hand_legal", SvrHelper::isLegalHand(seat.hand) ? 1 : 0)
        .add("special", categories.size() == 1 ? categories.front() : toInt(CardHand::None));
}

}  // namespace

// Each entry carries the bot's own index, so a message about bot 2 alone says 2 and not 0.
void sendBotData(const std::vector<SvrBotData>& bots, const std::vector<int>& indices) {
    JsonArray list;
    for (const int index : indices) {
        const SvrBotData& bot = bots[index];
        list.add(
            JsonObject().add("index", index).add("name", bot.name).add("avata", bot.avatar).add("money", bot.money));
    }
    sendMessage(Message(MessageID::BotsSeated).add("list_bot", list));
}

void sendMatchInfo(float bonusMulti) {
    sendMessage(Message(MessageID::BonusMultiplier).add("bonus_multi", bonusMulti));
}

void sendCardToPlayer(const CardList& cards, CardHand special) {
    sendMessage(Message(MessageID::Deal).add("hand_cards", cards).add("special_combine", special));
}

void sendBotDoneStatus(int bot) {
    sendMessage(Message(MessageID::BotDone).add("bot_id", bot));
}

// Bot 0 sits in seat 1, so the outcome must hold one seat more than there are bots, in the same
// order.
void sendResult(const MatchOutcome& outcome, const std::vector<SvrBotData>& bots, float bonusMulti) {
    const auto [cards, categories] = SvrHelper::seperateCardAndCombine(outcome.seats[kPlayerSeat].hand);
    JsonArray botResults;
    for (std::size_t bot = 0; bot < bots.size(); ++bot) {
        botResults.add(botResult(outcome.seats[bot + 1], bots[bot].money));
    }

    // The all-win factor is already part of the totals behind these balances. It is sent with the
    // seat that swept, or as 1 with `kNoSeat` when nobody did.
    sendMessage(addLevel(Message(MessageID::Results)
                             .add("hand_player", JsonArray().add(cards).add(categories))
                             .add("list_bot_data", botResults)
                             .add("money", SvrUserProfile::getMoney())
                             .add("bonus_multi", bonusMulti)
                             .add("bonus_all_win", outcome.allWinSeat ? kAllWinFactor : 1.0)
                             .add("bonus_all_win_idx", outcome.allWinSeat.value_or(kNoSeat))));
}

void sendEndGame() {
    sendMessage(Message(MessageID::QuitReply).add("result", Result::Done));
}

void sendGiveJackpot(const std::vector<double>& moneyBySeat) {
    JsonArray players;
    // The position in the list is the seat number, so the list has to start with the player and
    // leave nobody out.
    for (int seat = 0; seat < std::ssize(moneyBySeat); ++seat) players.add(seatMoney(seat, moneyBySeat[seat]));
    // This message starts as a plain object, so its id has to be added by hand.
    sendMessage(JsonObject().add("players", players).add("message_id", MessageID::JackpotFees));
}

// The series must already include the round. At most one of the two flags is true: after a
// takeover the streak is 1 and `consecutive_found` is set, without `reset_jackpot`.
void sendJackpot(const JackpotSeries& series, StreakChange change) {
    sendMessage(Message(MessageID::JackpotState)
                    .add("round_jackpot", series.pot())
                    .add("round_index", series.roundIndex())
                    .add("win_slot_index", series.holder().value_or(kNoSeat))
                    .add("consecutive", series.streak())
                    .add("consecutive_found", change == StreakChange::Found)
                    .add("reset_jackpot", change == StreakChange::Reset));
}

void sendRoundJackpot() {
    sendMessage(Message(MessageID::JackpotRound));
}

void sendJackpotClaimed(const JackpotSeries& series, int seat, double money) {
    JsonObject winner = seatMoney(seat, money);
    // Only the player has a level. The experience for the pot must be added before this call for
    // the new level to show.
    if (seat == kPlayerSeat) addLevel(winner);
    sendMessage(Message(MessageID::JackpotClaimed)
                    .add("players", JsonArray().add(winner))
                    .add("round_jackpot", series.pot())
                    .add("round_index", series.roundIndex()));
}

void sendJackpotFeeRequired(double fee) {
    sendMessage(Message(MessageID::JackpotShortOfGold).add("result", Result::BelowJackpotFee).add("require", fee));
}

}  // namespace tresk::MatchPushes

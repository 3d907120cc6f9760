/*
 * Answers the requests on the way to a table. A ticket tells the limits of the bet, a join checks
 * the bet and starts the visit, and loading a saved match charges for one that was cut short.
 * Ticket and join both read the place through Destination, so they judge ownership and the jackpot
 * minimum alike. A join passes its terms to TreskGameMatchManager, which answers the table's
 * requests from then on.
 */
#include <algorithm>
#include <cmath>

#include "core/transport.h"
#include "rules/deal.h"
#include "server/match/saved_match.h"
#include "server/match/tresk_game_match_manager.h"
#include "server/replies/replies.h"
#include "server/services/svr_jackpot.h"
#include "server/services/svr_log.h"
#include "server/services/svr_shop.h"
#include "server/services/svr_user_profile.h"

namespace tresk::replies {
namespace {

constexpr double kLeastBet = 1;

/// What closing the app in the middle of a match costs, in bets.
constexpr double kForceQuitBets = 3;
constexpr double kForceQuitBetsAtJackpot = 5;

/// The place that a ticket or a join asks for.
struct Destination {
    explicit Destination(const JsonValue& request)
        : city(SvrShop::getCityByID(JsonHelper::getInt(request, "city_id", -1))),
          table(SvrShop::getTableByID(JsonHelper::getInt(request, "table_id", -1))) {}

    // A city without bots counts as not owned, so there is always an opponent to seat.
    bool isOwned() const { return city.botNum > 0 && SvrShop::isBuyCity(city.id) && SvrShop::isBuyTable(table.id); }
    bool isJackpot() const { return city.id == kJackpotCity; }
    // Gold equal to the minimum is enough, and other cities have no minimum.
    bool isTooDearFor(double gold) const { return isJackpot() && gold < s_jackpotRequire.requireMoneyMinimum; }
    float luckyBonus() const { return static_cast<float>(table.bonus); }

    SvrCity city;
    SvrTable table;
};

void addJackpotRefusal(JsonObject& reply) {
    reply.add("require", s_jackpotRequire.requireMoneyMinimum).add("result", Result::BelowJackpotMinimum);
}

GameMatchBundle settleTerms(const Destination& place, double gold, double bet) {
    GameMatchBundle terms{.cityId = place.city.id,
                          .bet = bet,
                          .botCount = place.city.botNum,
                          .multiplyBonuses = SvrHelper::getMatchBonus(place.luckyBonus()),
                          .isJackpot = place.isJackpot()};
    if (terms.isJackpot) {
        // The fee depends on the gold and the bet, and is written to the shared requirement as
        // well as the terms so that both hold the same amount.
        terms.jackpotFee = s_jackpotRequire.jackpotFee = SvrJackpot::getGiveJackpotMoney(kStandardRule, gold, bet);
    }
    return terms;
}

}  // namespace

void onRequestTicket(const JsonValue& request) {
    const Destination place(request);
    const double gold = SvrUserProfile::getMoney();

    Message reply(MessageID::TicketReply);
    if (place.isOwned() && place.isTooDearFor(gold)) {
        addJackpotRefusal(reply);
    } else {
        reply.add("result", resultOf(place.isOwned()));
    }
    // The highest bet is half the gold, rounded, but not below the least bet, so the range is
    // never empty: 1001 gold gives 501, and 0 gives 1.
    reply.add("city_id", place.city.id)
        .add("min_bet", kLeastBet)
        .add("max_bet", std::max(kLeastBet, std::round(gold / 2)))
        .add("lucky_bonus", place.luckyBonus());
    ServerManager::sendMessage(reply);
}

void onRequestJoinCity(const JsonValue& request) {
    const Destination place(request);
    // Fractions are dropped before the checks: 10.9 is played as 10, while 0.9 becomes 0 and is
    // refused, as is a missing bet.
    const double bet = std::trunc(JsonHelper::getDouble(request, "bet", -1));
    const double gold = SvrUserProfile::getMoney();

    Message reply(MessageID::JoinReply);
    if (!place.isOwned() || bet < kLeastBet || bet > gold) {
        ServerManager::sendMessage(reply.add("result", Result::Refused));
        return;
    }

    // Filled in before the jackpot minimum is tested, so that refusal also names the place and the
    // bet.
    reply.add("city_id", place.city.id).add("table_id", place.table.id).add("bet", bet).add("bonus", 1.0);
    auto& matchManager = TreskGameMatchManager::getInstance();
    if (place.isTooDearFor(gold)) {
        addJackpotRefusal(reply);
    } else {
        // Joined before the reply is sent, so the table's handlers are in place when the client
        // hears of it.
        matchManager.joinGame(settleTerms(place, gold, bet));
        reply.add("jackpot", place.isJackpot()).add("result", Result::Done);
    }
    ServerManager::sendMessage(reply);
}

void onLoadSavedMatch(const JsonValue&) {
    // Taking the note deletes it, so a second request does not charge for the same match again.
    if (const std::optional<SavedMatch> match = takeSavedMatch()) {
        const double bets = match->cityId == kJackpotCity ? kForceQuitBetsAtJackpot : kForceQuitBets;
        // A bet of 200 costs 600, or 1000 in the jackpot city.
        SvrUserProfile::setMoney(MoneyReason::kForceQuitMatch, -match->bet * bets);
    }
    ServerManager::sendMessage(Message(MessageID::LoadSavedMatchReply).add("result", Result::Done));
}

}  // namespace tresk::replies

/*
 * Takes the player from the lobby to a table, and settles the purchase of cities and tables.
 * onTicket shows the ticket for a city and onJoinGame opens the table scene with the flight read
 * from the reply; both can end in the question about the jackpot minimum. The two unlock handlers
 * go through settlePurchase first and continue only if it returns the gold held before the
 * purchase.
 */
#include <numeric>

#include "bridge/firebase.h"
#include "client/board_manager.h"
#include "client/game_utils.h"
#include "client/notify_popup.h"
#include "client/sound_manager.h"
#include "client/yes_no_confirm_popup.h"
#include "core/message_sender.h"
#include "core/money.h"
#include "core/protocol.h"
#include "core/text_manager.h"
#include "lobby/lobby_scene.h"
#include "lobby/lobby_table_new.h"
#include "lobby/lobby_ticket_flight_board.h"

namespace tresk {

using namespace JsonHelper;

namespace {

constexpr Size kJackpotMinimumSize{570, 220};

SceneArgs readFlight(const JsonValue& reply) {
    return {
        .city = static_cast<CityType>(getInt(reply, "city_id", 1)),
        .table = static_cast<TableType>(getInt(reply, "table_id", 1)),
        .bet = getDouble(reply, "bet", 1),
        .bonusRate = static_cast<float>(getDouble(reply, "bonus", 1)),
        .jackpot = getBool(reply, "jackpot", false),
    };
}

}  // namespace

void LobbyScene::onTicket(const JsonValue& reply) {
    if (readResult(reply) != Result::Done) {
        showJackpotMinimum(reply);
        return;
    }
    // An earlier ticket is closed first, so that two never lie on top of each other.
    if (auto* earlier = findPopup<LobbyTicketFlightBoard>(BoardID::LobbyTicketFlightBoard)) earlier->close();
    const RefPtr<LobbyTicketFlightBoard> ticket = BoardManager::createLobbyTicketFlightBoard();
    // The ticket starts from the middle of the allowed bets: limits of 100 and 500 give 300.
    ticket->initValue(static_cast<CityType>(getInt(reply, "city_id", 0)),
                      std::midpoint(getDouble(reply, "min_bet", 0), getDouble(reply, "max_bet", 0)),
                      static_cast<float>(getDouble(reply, "lucky_bonus", 0)));
    ticket->setBackdropColor(kTransparent);
    ticket->setLobbyScene(this);
    ticket->attach(this);
}

void LobbyScene::onJoinGame(const JsonValue& reply) {
    const Result result = readResult(reply);
    if (result == Result::Done) {
        // A reward that is left waiting under the ticket has been paid, and the table must know of that gold.
        if (findPopup<InterfacePopupBoard>(BoardID::RewardPopup)) MessageSender::requestUserData();
        SceneManager::getInstance().openScene(SceneID::Table, readFlight(reply));
    } else if (result == Result::BelowJackpotMinimum) {
        // Other refusals are passed over here and leave the player in the lobby.
        showJackpotMinimum(reply);
    }
}

void LobbyScene::showJackpotMinimum(const JsonValue& reply) {
    const std::string minimum = GameUtils::MoneyFormatShortCut(getDouble(reply, "require", 0), "$");
    const RefPtr<YesNoConfirmPopup> question = BoardManager::createYesNoConfirmPopup();
    question->setButtonLabel(text(TextId::JackpotRules), "OK");
    question->setContent(text(TextId::JackpotMinimumGold, minimum));
    question->setSize(kJackpotMinimumSize.width, kJackpotMinimumSize.height);
    // The popup is captured as a plain pointer, because an owning one inside its own callback
    // would keep it alive through itself.
    question->setCallback([this, popup = question.get()](YesNoConfirmResult answer) {
        const bool wantsRules = answer == YesNoConfirmResult::Yes;
        if (wantsRules) GameUtils::showJackpotExplain(this);
        // When the rules are opened, the question goes at once and does not linger beside them.
        popup->close(/*now=*/wantsRules);
    });
    question->attach(this);
}

void LobbyScene::onUnlockCity(const JsonValue& reply) {
    const std::optional<double> goldBefore = settlePurchase(reply);
    if (!goldBefore) return;
    // The place can be missing if the city is not among those offered. The bonus request below is
    // sent all the same.
    if (LobbyPlace* place = LobbyPlace::getLobbyPlaceByID(static_cast<CityType>(getInt(reply, "city_id", 0)))) {
        place->unlock();
        place->reopenTicket();
        // Logs the gold held before the purchase, not what is left after it.
        Firebase::logUnlockCity(place->getName(), *goldBefore);
    }
    MessageSender::requestShowGoldBonusPopup();
}

void LobbyScene::onUnlockTable(const JsonValue& reply) {
    const std::optional<double> goldBefore = settlePurchase(reply);
    if (!goldBefore) return;
    const int id = getInt(reply, "table_id", 0);
    // The gold's update has brought the shop's rows up to date with this reply.
    if (LobbyTableNew* row = LobbyTableNew::getLobbyTableByID(id)) row->unlock();
    MessageSender::requestShowGoldBonusPopup();
    playSound(SoundEvent::TableBought);
    Firebase::logUnlockTable(std::to_string(id), *goldBefore);
}

// Returns the gold held before the purchase, or nothing if it did not go through. A reply without
// a result counts as not for sale, so it changes nothing.
std::optional<double> LobbyScene::settlePurchase(const JsonValue& reply) {
    // Of the refusals, only a lack of gold is explained to the player.
    const PurchaseResult result = readCode(reply, "result", PurchaseResult::NotForSale);
    if (result == PurchaseResult::NotEnoughGold) NotifyPopup::showOn(*this, text(TextId::NotEnoughGold));
    if (result != PurchaseResult::Bought) return std::nullopt;
    // The reply takes the place of the whole stored profile, so it must carry the list of tables
    // that the shop and its badge read. It is copied before the gold is updated, so that anything
    // refreshed by that update sees the new table states.
    profileJson_ = copyDocument(reply);
    return updateGold(reply);
}

}  // namespace tresk

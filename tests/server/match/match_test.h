#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "core/message_sender.h"
#include "core/transport.h"
#include "rules/match_records.h"
#include "server/match/tresk_game_match_manager.h"
#include "server/server_offline.h"
#include "server/services/svr_user_profile.h"
#include "tests/rules/cards.h"
#include "tests/support/game_test.h"

namespace tresk {

/// A client that plays at a table by messages alone. The server does not check a hand against the deal, so a test
/// decides who wins by the cards that it sends.
class MatchTest : public GameTest {
protected:
    static constexpr double kGold = 50'000'000;
    static constexpr double kBet = 1000;
    static constexpr float kLongestThinking = 7.1f;

    /// Wins 16 points from every bot whose hand is sound.
    const CardList kDragon = cards("2c 3d 4c 5d 6h 7s 8h 9s Tc Jd Qh Ks As");
    /// Loses 6 points to every bot whose hand is sound.
    const CardList kFoul = cards("8h 8s 6d 4d 2d  9h 9s 7d 4c 2c  Js 7c 3c");

    MatchTest() {
        startServer();
        setGold(kGold);
    }

    void startServer() {
        AdapterClientServer::getInstance().setObserver([this](const std::string& json) { note(json); });
        ServerOffline::getInstance().resetUserData();
    }

    static double gold() { return SvrUserProfile::getMoney(); }
    static void setGold(double amount) { SvrUserProfile::setMoney("Test", amount - gold()); }

    /// Sits down on terms that no packaged table offers.
    static void join(const GameMatchBundle& bundle) { TreskGameMatchManager::getInstance().joinGame(bundle); }

    void flyTo(int city, double bet = kBet) {
        MessageSender::requestFlightNow(city, 1, bet);
        frames();
        ASSERT_EQ(intOf(last(MessageID::JoinReply), "result"), 1);
        takeIds();
    }

    /// Asks for a match and waits for the cards.
    CardList deal() {
        MessageSender::requestStartGame();
        const int before = count(MessageID::Deal);
        for (int frame = 0; frame < 600 && count(MessageID::Deal) == before; ++frame) frames();
        MessageSender::requestReady();
        return intsOf(last(MessageID::Deal), "hand_cards");
    }

    const JsonValue& finishWith(const CardList& hand) {
        MessageSender::requestSendCards(hand);
        wait(kLongestThinking);
        return last(MessageID::Results);
    }

    const JsonValue& playWith(const CardList& hand) {
        deal();
        return finishWith(hand);
    }

    void leave() {
        MessageSender::requestQuitInGame();
        frames();
    }

    /// The ids of what the server has sent since the last call.
    std::vector<int> takeIds() { return std::exchange(newIds_, {}); }

    int count(MessageID id) { return static_cast<int>(sent_[id].size()); }

    const JsonValue& last(MessageID id) {
        if (sent_[id].empty()) {
            ADD_FAILURE() << "No message " << static_cast<int>(id);
            sent_[id].emplace_back();
        }
        return sent_[id].back();
    }

    std::string lastText(MessageID id) { return JsonHelper::convertDocumentToString(last(id)); }

    static int intOf(const JsonValue& object, std::string_view key) { return JsonHelper::getInt(object, key, -99); }
    static double moneyOf(const JsonValue& object) { return JsonHelper::getDouble(object, "money", -99); }
    static std::vector<int> intsOf(const JsonValue& object, std::string_view key) {
        return JsonHelper::toInts(JsonHelper::getValue(object, key));
    }

    static double totalMoney(const JsonValue& message, std::string_view listKey) {
        double total = 0;
        for (const JsonValue& seat : JsonHelper::getArray(message, listKey)) total += moneyOf(seat);
        return total;
    }

private:
    void note(const std::string& json) {
        using enum MessageID;
        JsonValue message = JsonHelper::parseStringToJson(json);
        const MessageID id{intOf(message, "message_id")};
        for (const MessageID request : {JoinRequest, QuitRequest, SendCardsRequest, ReadyRequest, StartGameRequest}) {
            if (id == request) return;
        }
        newIds_.push_back(static_cast<int>(id));
        sent_[id].push_back(std::move(message));
    }

    std::vector<int> newIds_;
    std::map<MessageID, std::deque<JsonValue>> sent_;
};

}  // namespace tresk

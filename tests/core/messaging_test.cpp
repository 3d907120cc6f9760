/*
 * Follows messages from MessageSender through the per-frame pump to the receivers in
 * MessageHandler, and replies back through ServerManager. Receivers note what reaches them in a
 * shared log, so the tests can compare the order frame by frame. The last two tests post directly
 * and change the receivers during a post, where the message registry and the event bus follow
 * different rules.
 */
#include <gmock/gmock.h>

#include "core/event_bus.h"
#include "core/message_handler.h"
#include "core/message_sender.h"
#include "core/transport.h"
#include "tests/support/game_test.h"

namespace tresk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Messaging : public GameTest {
protected:
    /// Notes the id of each such message, and then runs `then`.
    void listen(
        const void* target, MessageID id, std::function<void()> then = [] {}) {
        MessageHandler::getInstance().registerHandleMessage(target, id, [this, then](MessageID seen, const JsonValue&) {
            log.push_back(static_cast<int>(seen));
            then();
        });
    }
    // Plays the server: the reply is sent from inside the receiver of the request.
    void answer(MessageID request, MessageID reply) {
        listen(this, request, [reply] { ServerManager::sendMessage(Message(reply)); });
    }
    std::vector<int> nextFrame() {
        frames();
        // Empties the log while returning it, so each check sees one frame only.
        return std::exchange(log, {});
    }

    std::vector<int> log;
};

TEST_F(Messaging, RequestsAreAnsweredInTheRunThatHandlesThemAndFollowUpsInTheNext) {
    answer(MessageID::TicketRequest, MessageID::TicketReply);
    answer(MessageID::MailboxRequest, MessageID::MailboxReply);
    answer(MessageID::UserDataRequest, MessageID::UserDataReply);
    listen(this, MessageID::TicketReply, MessageSender::requestUserData);
    listen(this, MessageID::MailboxReply, [] { ServerManager::sendMessage(Message(MessageID::Deal)); });
    listen(this, MessageID::UserDataReply);
    listen(this, MessageID::Deal);

    MessageSender::requestOpenTicket(1, 1);
    MessageSender::requestMailbox();
    EXPECT_THAT(log, IsEmpty());
    // The requests 5 and 42 are handled first, then their replies 6 and 43 in the same run. What
    // the receivers of those replies send has to wait: 13 and 102 come in the next frame, followed
    // by 14, the answer to 13.
    EXPECT_THAT(nextFrame(), ElementsAre(5, 42, 6, 43));
    EXPECT_THAT(nextFrame(), ElementsAre(13, 102, 14));
    EXPECT_THAT(nextFrame(), IsEmpty());
}

TEST_F(Messaging, ThePumpRunsAfterActionsAndBeforeUpdatesAndTimers) {
    AdapterClientServer::getInstance();
    for (const auto id : {MessageID::ReadyRequest, MessageID::QuitRequest, MessageID::StartGameRequest}) {
        listen(this, id);
    }
    Timers timers;
    // Even a priority this early runs after the pump. The update sends again in every frame.
    timers.scheduleUpdate(-1000, [](float) { MessageSender::requestQuitInGame(); });
    timers.schedule("once", {.repeats = 0}, [](float) { MessageSender::requestStartGame(); });
    scene().run(call(MessageSender::requestReady));
    // The action's message, 107, is sent before the pump and arrives in the same frame. Those of
    // the update and the timer miss it and arrive one frame later, as 100 and 108.
    EXPECT_THAT(nextFrame(), ElementsAre(107));
    EXPECT_THAT(nextFrame(), ElementsAre(100, 108));
}

TEST_F(Messaging, RequestsHaveTheirWireForm) {
    std::vector<std::string> sent;
    // The observer sees the JSON at once, so no frame has to run.
    AdapterClientServer::getInstance().setObserver([&](const std::string& json) { sent.push_back(json); });
    MessageSender::requestUserProfile("lobby", 7);
    MessageSender::requestFlightNow(-1, 2, 2500);
    MessageSender::requestSendCards({});
    MessageSender::requestVideoRewardClaim(true);
    // The -1 is left out of this message, whereas the city_id of -1 above is sent. Enums travel as
    // numbers and bets as reals.
    MessageSender::requestCheatCards(-1, CheatCardType::Cancel, 9);
    EXPECT_THAT(
        sent, ElementsAre(R"({"message_id":3,"version_code":7,"where":"lobby"})",
                          R"({"message_id":7,"city_id":-1,"table_id":2,"bet":2500.0})",
                          R"({"message_id":106,"hand_cards":[]})", R"({"message_id":50,"is_skip_waiting_phase":true})",
                          R"({"message_id":34,"card_id":9,"type":2})"));
}

TEST_F(Messaging, ReceiversMayChangeTheRegistryDuringAPost) {
    const auto post = [](MessageID id) { MessageHandler::getInstance().postMessage(id, JsonObject()); };
    std::string calls;
    // The receiver reads its captured string after removing itself, so the registry must keep the
    // closure alive until it returns. Forty characters are enough to put the text on the heap in
    // common libraries, where a memory checker would notice an early release.
    listen(&calls, MessageID::Deal, [&, mark = std::string(40, 'a')] {
        MessageHandler::unregisterHandleMessage(&calls);
        calls += mark.back();
    });
    listen(this, MessageID::Deal, [&] { calls += 'b'; });
    listen(this, MessageID::Deal, [&] { calls += 'c'; });
    post(MessageID::Deal);
    post(MessageID::Deal);
    // Removing the first receiver moves the others up during the post, so "b" takes its place and
    // is passed over once: the first post gives "ac", the second "bc".
    EXPECT_EQ(calls, "acbc");

    // A receiver added during a post is still reached by that same post.
    listen(this, MessageID::Results, [&] { listen(this, MessageID::Results, [&] { calls = "added"; }); });
    post(MessageID::Results);
    EXPECT_EQ(calls, "added");
}

TEST_F(Messaging, AnEventReachesThoseRegisteredAtItsStartAndNotRemovedSince) {
    NotificationManager& bus = NotificationManager::getInstance();
    // Only the addresses matter: they identify two separate owners.
    const int first = 0, second = 0;
    // Unlike in the registry above, a removal here skips nobody else, and a receiver added during
    // a post waits for the next one.
    bus.registerNotification(&first, EventID::SeatDone, [&] {
        NotificationManager::unregisterNotification(&first);
        NotificationManager::unregisterNotification(&second, EventID::SeatDone);
        bus.registerNotification(this, EventID::SeatDone, [&] { log.push_back(-1); });
    });
    bus.registerNotification(&second, EventID::SeatDone, [&] { log.push_back(-2); });
    bus.registerNotification(&second, EventID::TableShopClosed, [&] { log.push_back(-3); });
    bus.registerNotificationWithData<int>(this, EventID::SeatDone, [&](int seat) { log.push_back(seat); });

    bus.postNotification(EventID::SeatDone, 1);
    bus.postNotification(EventID::SeatDone, 2);
    bus.postNotification(EventID::TableShopClosed);
    // In the first post the second owner is removed before its turn and the new receiver is too
    // late, leaving 1. The second post gives 2 and then -1. The -3 shows that removal by event
    // left the owner's other registration alone.
    EXPECT_THAT(log, ElementsAre(1, 2, -1, -3));
}

}  // namespace
}  // namespace tresk

/*
 * Queues messages as JSON text, one queue for each direction, and posts them to `MessageHandler`
 * when the pump runs. A request passes from `ClientManager::sendMessage` through `toServer_` to
 * `ServerManager::onMessage`; answers return through `toClient_`. Both ends post to the same
 * handler, so the message id is what separates their traffic.
 */
#include "core/transport.h"

#include <limits>
#include <utility>

#include "core/message_handler.h"

namespace tresk {
namespace {

constexpr int kPumpPriority = std::numeric_limits<int>::min() + 1;

/// Takes the whole queue first, so that what the receivers send into it waits for the next run.
void deliver(std::vector<std::string>& queue, void (*receive)(const JsonValue&)) {
    // The loop holds the vector taken out, so a receiver that sends cannot invalidate the
    // iteration.
    for (const std::string& text : std::exchange(queue, {})) receive(JsonHelper::parseStringToJson(text));
}

void post(const JsonValue& message, int idWhenAbsent) {
    const auto id = static_cast<MessageID>(JsonHelper::getInt(message, "message_id", idWhenAbsent));
    MessageHandler::getInstance().postMessage(id, message);
}

}  // namespace

AdapterClientServer::AdapterClientServer() {
    // `timers_` is the last member and so destroyed first, which ends this callback before the
    // queues go.
    timers_.scheduleUpdate(kPumpPriority, [this](float) { update(); });
}

void AdapterClientServer::update() {
    onProcessMessageFromClient();
    onProcessMessageFromServer();
}

void AdapterClientServer::onProcessMessageFromClient() {
    deliver(toServer_, ServerManager::onMessage);
}

void AdapterClientServer::onProcessMessageFromServer() {
    deliver(toClient_, ClientManager::onMessage);
}

void AdapterClientServer::enqueue(Queue& queue, const JsonValue& message) {
    queue.push_back(JsonHelper::convertDocumentToString(message));
    // The observer gets a reference into the queue, which a later push can invalidate; it must
    // copy what it keeps.
    if (observer_) observer_(queue.back());
}

void ClientManager::sendMessage(const JsonValue& request) {
    AdapterClientServer::getInstance().addMessageClientSender(request);
}

void ClientManager::onMessage(const JsonValue& message) {
    post(message, 0);
}

void ServerManager::sendMessage(const JsonValue& message) {
    AdapterClientServer::getInstance().addMessagServerSender(message);
}

void ServerManager::onMessage(const JsonValue& request) {
    post(request, -1);
}

}  // namespace tresk

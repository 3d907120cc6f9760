#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/json_builder.h"
#include "core/message_id.h"
#include "core/singleton.h"
#include "core/timers.h"

namespace tresk {

/// An object that begins with its "message_id": `Message(MessageID::JoinReply).add("result", Result::Done)`.
class Message : public JsonObject {
public:
    explicit Message(MessageID id) { add("message_id", id); }
};

/// Carries messages between the client and the offline server as text, like a network. Its pump runs once a frame,
/// after the actions and before every other update: first all requests, then all replies and pushes, so a request is
/// answered in the run that handles it.
class AdapterClientServer : public Singleton<AdapterClientServer> {
public:
    using Observer = std::function<void(const std::string& json)>;

    AdapterClientServer();

    void addMessageClientSender(const JsonValue& message) { enqueue(toServer_, message); }
    void addMessagServerSender(const JsonValue& message) { enqueue(toClient_, message); }
    /// Sees every message of either side as it is sent.
    void setObserver(Observer observer) { observer_ = std::move(observer); }

    void update();

private:
    using Queue = std::vector<std::string>;

    void onProcessMessageFromClient();
    void onProcessMessageFromServer();
    void enqueue(Queue& queue, const JsonValue& message);

    Queue toServer_;
    Queue toClient_;
    Observer observer_;
    Timers timers_;
};

/// The client's end of the transport.
namespace ClientManager {
void sendMessage(const JsonValue& request);
void onMessage(const JsonValue& message);
}  // namespace ClientManager

/// The server's end of the transport.
namespace ServerManager {
void sendMessage(const JsonValue& message);
void onMessage(const JsonValue& request);
}  // namespace ServerManager

}  // namespace tresk

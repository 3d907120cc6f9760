#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/json.h"
#include "core/message_id.h"
#include "core/singleton.h"

namespace tresk {

/// The registry through which every message reaches its receivers, on the server's side and on the client's.
/// A target is only compared; it removes its registrations before it dies.
class MessageHandler : public Singleton<MessageHandler> {
public:
    using Callback = std::function<void(MessageID, const JsonValue&)>;

    /// Registering twice means being called twice.
    void registerHandleMessage(const void* target, MessageID id, Callback callback);
    void registerHandleMessage(const void* target, MessageID id, std::function<void(const JsonValue&)> callback);
    /// Static, so that a destructor may call it whether or not the registry still exists.
    static void unregisterHandleMessage(const void* target);

    /// Walks the id's live list by position: a receiver added meanwhile is called too, and a removal at or before the
    /// current position makes this message pass over the next receiver.
    void postMessage(MessageID id, const JsonValue& message);

private:
    struct HandlerObject {
        const void* target;
        Callback callback;
    };

    std::map<MessageID, std::vector<std::shared_ptr<const HandlerObject>>> handlers_;
};

}  // namespace tresk

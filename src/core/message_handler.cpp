/*
 * Keeps a list of handlers for each message id and calls them synchronously, in the order of
 * registration, when a message with that id is posted. A message without a list is dropped.
 */
#include "core/message_handler.h"

namespace tresk {

void MessageHandler::registerHandleMessage(const void* target, MessageID id, Callback callback) {
    handlers_[id].push_back(std::make_shared<HandlerObject>(HandlerObject{target, std::move(callback)}));
}

void MessageHandler::registerHandleMessage(const void* target, MessageID id,
                                           std::function<void(const JsonValue&)> callback) {
    registerHandleMessage(target, id, [callback = std::move(callback)](MessageID, const JsonValue& message) {
        // The wrapper itself is never empty, so the check in postMessage() cannot detect an empty
        // callback inside it.
        if (callback) callback(message);
    });
}

void MessageHandler::unregisterHandleMessage(const void* target) {
    if (!findInstance()) return;
    for (auto& [id, list] : getInstance().handlers_) {
        // Emptied lists stay in the map, so the list reference held by a running postMessage()
        // remains valid.
        std::erase_if(list, [target](const auto& handler) { return handler->target == target; });
    }
}

void MessageHandler::postMessage(MessageID id, const JsonValue& message) {
    const auto found = handlers_.find(id);
    if (found == handlers_.end()) return;
    const auto& list = found->second;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A copy, because the callback may remove its own registration.
        const std::shared_ptr<const HandlerObject> handler = list[i];
        if (handler->callback) handler->callback(id, message);
    }
}

}  // namespace tresk

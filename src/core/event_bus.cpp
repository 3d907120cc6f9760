/*
 * Delivers events to callbacks registered under a target and an event id. The target is only
 * compared, never used, so its owner has to unregister before anything the callback captures goes
 * away. Registering twice means being called twice.
 */
#include "core/event_bus.h"

namespace tresk {

void NotificationManager::registerNotification(const void* target, EventID id, std::function<void()> callback) {
    observe(target, id, [callback = std::move(callback)](const EventData&) { callback(); });
}

void NotificationManager::unregisterNotification(const void* target) {
    removeIf([&](const NotifyObserver& observer) { return observer.target == target; });
}

void NotificationManager::unregisterNotification(const void* target, EventID id) {
    removeIf([&](const NotifyObserver& observer) { return observer.target == target && observer.id == id; });
}

void NotificationManager::postNotification(EventID id, const EventData& data) {
    // Walks a copy, so callbacks may register or unregister freely. A newcomer misses this event,
    // and the flag silences an observer removed midway.
    for (const auto& observer : std::vector(observers_)) {
        if (observer->id == id && !observer->removed) observer->callback(data);
    }
}

void NotificationManager::observe(const void* target, EventID id, std::function<void(const EventData&)> callback) {
    observers_.push_back(std::make_shared<NotifyObserver>(NotifyObserver{target, id, std::move(callback)}));
}

void NotificationManager::removeIf(const std::function<bool(const NotifyObserver&)>& matches) {
    // Unregistering without an instance has nothing to remove and must not create one.
    if (!findInstance()) return;
    auto& observers = getInstance().observers_;
    for (const auto& observer : observers) observer->removed = matches(*observer);
    std::erase_if(observers, [](const auto& observer) { return observer->removed; });
}

}  // namespace tresk

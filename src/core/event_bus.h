#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/game_types.h"
#include "core/singleton.h"

namespace tresk {

/// The broadcasts between parts of the client, each with the type of its payload.
enum class EventID : int {
    MoneyChanged = 101,       // double: the new gold
    SeatDone = 103,           // int: the seat of the bot that has arranged
    LanguageChanged = 107,    // Language
    InterstitialEnded = 108,  // InterstitialEnd
    TableShopClosed = 110,
    SignedIn = 111,    // std::string "signin"
    SignedOut = 112,   // std::string "signout"
    ShowRating = 115,  // RatingRequest
    ReviewCompleted = 116,
};

struct InterstitialEnd {
    /// The place name under which the interstitial was asked for.
    std::string name;
    bool closed = false;
};

struct RatingRequest {
    int state = 0;
    std::string condition;
};

using EventData = std::variant<std::monostate, int, double, std::string, Language, InterstitialEnd, RatingRequest>;

/// The event bus. A post calls its observers at once, in the order of registration; one that is added during the post
/// is not called by it, nor is one after its removal. A target is only compared, and unregisters before it dies.
class NotificationManager : public Singleton<NotificationManager> {
public:
    void registerNotification(const void* target, EventID id, std::function<void()> callback);
    /// `registerNotificationWithData<Language>(this, EventID::LanguageChanged, [](Language language) { ... })`
    template <class Payload>
    void registerNotificationWithData(const void* target, EventID id, std::function<void(const Payload&)> callback) {
        observe(target, id, [callback = std::move(callback)](const EventData& data) {
            if (const Payload* payload = std::get_if<Payload>(&data)) callback(*payload);
        });
    }

    /// Static, so that a destructor may call them whether or not the bus still exists.
    static void unregisterNotification(const void* target);
    static void unregisterNotification(const void* target, EventID id);

    void postNotification(EventID id, const EventData& data = {});

private:
    struct NotifyObserver {
        const void* target;
        EventID id;
        std::function<void(const EventData&)> callback;
        bool removed = false;
    };

    void observe(const void* target, EventID id, std::function<void(const EventData&)> callback);
    static void removeIf(const std::function<bool(const NotifyObserver&)>& matches);

    std::vector<std::shared_ptr<NotifyObserver>> observers_;
};

}  // namespace tresk

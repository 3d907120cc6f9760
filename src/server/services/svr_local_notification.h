#pragma once

#include <string>
#include <vector>

namespace tresk {

/// A reminder for the phone to show. The title and the message are JSON texts; times are whole seconds.
struct LocalNotification {
    int id = -1;
    std::string name;
    std::string type;
    std::string title;
    std::string message;
    std::string image;
    double delayTime = 0;  ///< From now. Keeping reminders apart moves this and not the fire time.
    double fireTime = 0;   ///< Since the epoch.
};

/// Reminders of the bonuses that are about to be ready.
namespace SvrLocalNotification {

/// Soonest first.
std::vector<LocalNotification> getLocalNotificationData();

}  // namespace SvrLocalNotification
}  // namespace tresk

/*
 * Answers the requests behind the rating popup, the update suggestion and the local reminders.
 * Ratings and reminders are decided by their services, and the handlers pass the results on. The
 * update suggestion is worked out here, from a JSON text in the remote config.
 */
#include "bridge/remote_config.h"
#include "core/time.h"
#include "core/transport.h"
#include "server/replies/replies.h"
#include "server/services/svr_local_notification.h"
#include "server/services/svr_rating.h"

namespace tresk::replies {

using namespace JsonHelper;

void onRequestCheckShowRatingPopup(const JsonValue& request) {
    // An empty condition means no popup, so this one string gives both the result and its reason.
    // The offer is made before the count is read for the reply.
    const std::string condition = SvrRating::offerRatingPopup(getInt(request, "rating_open_at", 0));
    ServerManager::sendMessage(Message(MessageID::RatingCheckReply)
                                   .add("result", resultOf(!condition.empty()))
                                   .add("rating_state", SvrRating::getCountShowRatingPopup())
                                   .add("rating_condition", condition));
}

void onRequestRatingSumbit(const JsonValue& request) {
    const int stars = getInt(request, "rating_star", 0);
    // Submitted before the state is read, so the reply holds the state that follows. Missing stars
    // are submitted as 0.
    SvrRating::submitRating(stars);
    ServerManager::sendMessage(Message(MessageID::RatingSubmitReply)
                                   .add("result", Result::Done)
                                   .add("rating_star", stars)
                                   .add("rating_state", SvrRating::getStateRating()));
}

void onSuggestUpdate(const JsonValue&) {
    const std::optional<JsonValue> suggestion = tryParse(RemoteConfig::getString("function_suggest_update_data", ""));
    // Text that does not parse, or that parses to something other than an object, such as a list,
    // ends here without a reply.
    if (!suggestion || !suggestion->IsObject()) return;
    // The suggestion is due from its date on, that moment included. A missing date counts as 0,
    // which makes it due at once.
    if (GameUtils::getCurrentTime() < getLong(*suggestion, "valid_date", 0)) return;

    Message reply(MessageID::SuggestUpdateReply);
    reply.add("suggest_version", getInt(*suggestion, "version", 0));
    // The content is optional: without it the version is still suggested. It is sent as text,
    // whatever its JSON type.
    if (const JsonValue& content = getValue(*suggestion, "content"); !content.IsNull()) {
        reply.add("suggest_content", convertValueToString(content));
    }
    ServerManager::sendMessage(reply);
}

void onGetLocalNotificationData(const JsonValue&) {
    JsonArray notifications;
    for (const LocalNotification& notification : SvrLocalNotification::getLocalNotificationData()) {
        // Note the differing names: fireTime goes out as "period_time".
        notifications.add(JsonObject()
                              .add("id", notification.id)
                              .add("name", notification.name)
                              .add("type", notification.type)
                              .add("title", notification.title)
                              .add("message", notification.message)
                              .add("image", notification.image)
                              .add("delay_time", notification.delayTime)
                              .add("period_time", notification.fireTime));
    }
    // Sent even when the list is empty.
    ServerManager::sendMessage(
        Message(MessageID::LocalNotificationReply).add("result", Result::Done).add("notifications", notifications));
}

}  // namespace tresk::replies

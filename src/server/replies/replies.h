#pragma once

#include "core/json_builder.h"
#include "core/protocol.h"

/// The server's answers, one handler for each request. A handler sends its replies at once and in a fixed order, and
/// takes a default for any member of the request that is missing or of another type.
namespace tresk::replies {

// Who the player is
void onRequestUserProfileData(const JsonValue& request);
void onRequestUserData(const JsonValue& request);
void onRequestChangeName(const JsonValue& request);
void onRequestChangeAvatar(const JsonValue& request);

// Cities and tables
void onRequestBuyNewCity(const JsonValue& request);
void onRequestBuyNewTable(const JsonValue& request);
/// The shop as the profile shows it: "list_cities" and "list_tables".
void addCatalogues(JsonObject& reply);

// The way to a table
void onRequestTicket(const JsonValue& request);
void onRequestJoinCity(const JsonValue& request);
void onLoadSavedMatch(const JsonValue& request);

// Free gold
void onLogInBonusMoney(const JsonValue& request);
void onRequestGetHourlyBonus(const JsonValue& request);
void onRequestBonus(const JsonValue& request);
void onVideoAdsMoney(const JsonValue& request);
/// Silent unless the player is out of gold.
void onRequestSaviorPopup(const JsonValue& request);
void onRequestSaviorBonus(const JsonValue& request);
void sendHourlyBonusData(bool justClaimed);

// The video-reward ladder
void onRequestIsVideoRewardFunctionEnable(const JsonValue& request);
void onRequestVideoRewardInfo(const JsonValue& request);
void onRequestVideoRewardClaim(const JsonValue& request);
void onRequestVideoRewardSkip(const JsonValue& request);

// Mail
void onMailbox(const JsonValue& request);
/// Silent unless the gift is paid.
void onClaimRewardMailbox(const JsonValue& request);
/// The id and type of each letter last listed.
JsonArray mailSummary();

// Prompts and reminders
void onRequestCheckShowRatingPopup(const JsonValue& request);
void onRequestRatingSumbit(const JsonValue& request);
/// Silent unless a suggestion is due.
void onSuggestUpdate(const JsonValue& request);
void onGetLocalNotificationData(const JsonValue& request);

}  // namespace tresk::replies

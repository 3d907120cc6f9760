/*
 * Keeps one unfinished match in the key-value store as a flag and a JSON record. Saving writes
 * both and deleting clears both, while taking reads the record, clears it and then hands it out.
 * The flag alone decides whether the record is looked at.
 */
#include "server/match/saved_match.h"

#include "core/encoded_storage.h"
#include "core/json_builder.h"
#include "engine/storage/key_value_store.h"

namespace tresk {
namespace {

constexpr std::string_view kHasSavedMatchKey = "has_saved_match";
constexpr std::string_view kSavedMatchKey = "saved_match_data";

void write(bool hasSavedMatch, std::string_view record) {
    store().setBool(kHasSavedMatchKey, hasSavedMatch);
    GameUtils::setStringForKeyUserDefault(kSavedMatchKey, record);
}

std::string createMatchSaveFileForSinglePlayer(const SavedMatch& match) {
    JsonObject data;
    data.add("city_id", match.cityId).add("table_id", 0).add("bet", match.bet).add("bonus_multi", match.bonusMulti);
    return JsonObject().add("match_data", data).toString();
}

}  // namespace

void saveMatch(const SavedMatch& match) {
    write(true, createMatchSaveFileForSinglePlayer(match));
}

void deleteSavedMatch() {
    write(false, "");
}

std::optional<SavedMatch> takeSavedMatch() {
    if (!store().getBool(kHasSavedMatchKey, false)) return std::nullopt;
    const JsonValue record = JsonHelper::parseStringToJson(GameUtils::getStringForKeyUserDefault(kSavedMatchKey));
    // Cleared before the fields are checked, so a record that fails below is not tried again.
    deleteSavedMatch();

    const JsonValue& data = JsonHelper::getValue(record, "match_data");
    const SavedMatch match{.cityId = JsonHelper::getInt(data, "city_id", 1),
                           .bet = JsonHelper::getDouble(data, "bet", 0)};
    // A missing bet becomes 0 and so counts as no match; a missing city alone becomes city 1.
    return match.bet > 0 ? std::optional(match) : std::nullopt;
}

}  // namespace tresk

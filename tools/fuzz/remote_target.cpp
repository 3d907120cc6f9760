// Remote configuration: a few values are spoiled, then the whole game is toured.

#include "core/json_builder.h"
#include "tools/fuzz/mutations.h"
#include "tools/fuzz/odd_values.h"
#include "tools/fuzz/save.h"
#include "tools/fuzz/tour.h"

namespace tresk::fuzz {
namespace {

/// A key whose value is JSON. Its good values are the packaged file and the example configuration's.
struct Table {
    const char* key;
    // Null where no file is packaged; the example configuration is then the one source of a good
    // value.
    const char* file = nullptr;
};

constexpr Table kTables[] = {
    {"function_bet_data", "list_bet.json"},
    {"function_bot_strategy_data", "bot_strategy.json"},
    {"function_event_decor_json", "event_decor_data.json"},
    {"function_game_center_data", "list_games_data.json"},
    {"function_jackpot_require_data", "jackpot_require_data.json"},
    {"function_list_bot_data", "list_bot_data.json"},
    {"function_local_notification", "list_notifications.json"},
    {"function_localize_text", "localize.json"},
    {"function_mailbox_data", "list_mailboxs.json"},
    {"function_money_range_name", "money_range_data.json"},
    {"function_news_popup_data"},
    {"function_rating_condition", "list_condition_rating.json"},
    {"function_share_game_json_data"},
    {"function_suggest_update_data"},
    {"function_time_bonus_master_json", "video_reward_master_data.json"},
    {"function_welcomeback_data"},
};

// Set as text, like the other values here: mostly an odd number, and one time in eight JSON of any
// type.
constexpr const char* kNumbers[] = {
    "function_ads_show_force_apply_level", "function_ads_show_force_rate",     "function_ads_show_ingame_frequency",
    "function_jackpot_consecutive",        "function_mailbox_checked_limit",   "function_jackpot_require_money_minimum",
    "function_news_popup_version",         "function_rating_state_never_show", "function_time_bonus_version_code",
};

constexpr const char* kTexts[] = {"function_developer_name", "function_privacy_policy_link"};

constexpr const char* kSwitches[] = {
    "function_ads_show_exit_game_enable",
    "function_ads_show_force_enable",
    "function_ads_show_get_rewards_enable",
    "function_auto_sign_in_game_service",
    "function_event_decor_enable",
    "function_game_center_enable",
    "function_game_service_enable",
    "function_jackpot_enable",
    "function_local_notification_clean_current",
    "function_local_notification_enable",
    "function_mailbox_enable",
    "function_news_popup_enable",
    "function_rating_enable",
    "function_rating_in_app_review_enable",
    "function_rating_in_settings_enable",
    "function_show_ads",
    "function_suggest_update_enable",
    "function_time_bonus_enable",
    "function_unlock_all_room",
    "function_welcomeback_enable",
};

/// Members that are read and that few or none of the good values have.
constexpr std::string_view kRareMembers = R"({
    "version": 1, "verison": 1, "vc": 1, "p": 0.99, "rt": 1800000000, "hl": 1, "local": true, "data": "play",
    "start_at": 1800000000, "end_at": 1900000000, "reward": [{"type": "money", "value": 1000}],
    "delay_time": 3600, "valid_time": [28800, 79200], "period_time": 86400, "image": "https://example.invalid/a.png",
    "ads_image_local_path": "", "ads_image_path": "https://example.invalid/b.jpg",
    "icon_image_local_path": "", "icon_image_path": "https://example.invalid/c.png"
})";

// Takes a good value for the key and passes it through mutateJson with kRareMembers as donor, so
// that members the good value lacks can be grafted in.
std::string spoilTable(Dice& dice, const Table& table, const JsonValue& example) {
    const JsonValue& inExample = JsonHelper::getValue(example, table.key);
    // The file is used when the example's value is null, and otherwise one time in four, so both
    // sources of good data get spoiled.
    const bool packaged = table.file && (inExample.IsNull() || dice.oneIn(4));
    const std::string good =
        packaged ? readSample(std::string("data/") + table.file) : JsonHelper::convertDocumentToString(inExample);
    return mutateJson(dice, good, kRareMembers);
}

// Starts from the whole example, so that keys the dice pass over keep their good values around the
// spoiled ones.
std::string spoilConfiguration(Case& thisCase, std::string_view exampleText) {
    Dice& dice = thisCase.dice;
    const JsonValue example = JsonHelper::parseStringToJson(exampleText);
    JsonObject configuration(example);
    // Each change goes through here and is noted before it is added, so the case's notes hold
    // every value that was set.
    const auto set = [&](const char* key, const std::string& text) {
        thisCase.note(key, text);
        configuration.add(key, text);
    };
    // Drawn once for the case, so that some cases spoil much and others little: of the 47 keys, a
    // rarity of 2 touches about 24 and one of 8 about 6.
    const std::size_t rarity = dice.oneOf({2, 4, 8});
    for (const Table& table : kTables) {
        if (dice.oneIn(rarity)) set(table.key, spoilTable(dice, table, example));
    }
    for (const char* key : kNumbers) {
        if (dice.oneIn(rarity)) set(key, dice.oneIn(8) ? oddJson(dice) : oddNumber(dice));
    }
    for (const char* key : kTexts) {
        if (dice.oneIn(rarity)) set(key, oddText(dice, "https://example.invalid/"));
    }
    for (const char* key : kSwitches) {
        // A switch mostly gets a valid value, which may be the one it had, so this chiefly tries
        // unusual combinations of features.
        if (dice.oneIn(rarity)) set(key, dice.oneIn(8) ? oddJson(dice) : dice.oneOf({"true", "false"}));
    }
    return configuration.toString();
}

}  // namespace

Target makeRemoteTarget() {
    // The saves are played once, when the target is made, and shared by its cases, which only read
    // them.
    return [saves = playSaves()](Case& thisCase) {
        Dice& dice = thisCase.dice;
        DriverOptions options = chooseOptions(thisCase);
        // Has to be copied before the next line spoils `options`. A second start with it meets a
        // good configuration together with whatever the first run saved.
        const DriverOptions mended = options;
        options.desktop.remoteConfig = spoilConfiguration(thisCase, options.desktop.remoteConfig);
        // One case in four starts without a save, as on a first launch.
        if (!dice.oneIn(4)) dice.oneOf(saves).writeTo(options.desktop.dataDir);
        // The result is dropped, since spoiled values may well block the way to a table. The
        // temporary Tour ends with this statement, before the next one starts on the same data
        // folder.
        Tour(options, dice).seeEverything();
        // What the bad values left in the save is read at the next start.
        Tour(dice.oneIn(2) ? options : mended, dice).reachLobby();
    };
}

}  // namespace tresk::fuzz

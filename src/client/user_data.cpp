/*
 * Keeps the player's settings, counters and read mail in local storage, and the server's values in
 * memory. The constructor settles every start-up setting and loads the counters into globals,
 * which other code may change and the save methods write back. Settings go straight to the
 * key-value store on each call, without a copy here. Read mail has its own encoded file, with
 * mailRead_ as its cache.
 */
#include "client/user_data.h"

#include <algorithm>

#include "core/encoded_storage.h"
#include "core/event_bus.h"
#include "core/globals.h"
#include "core/json_builder.h"
#include "core/text_manager.h"
#include "engine/storage/key_value_store.h"

namespace tresk {
namespace {

constexpr std::string_view kSoundEffectKey = "SoundEffect";
constexpr std::string_view kSoundBackgroundKey = "SoundBackground";
constexpr std::string_view kRestoreSoundBGKey = "RestoreSoundBG";
constexpr std::string_view kIdPlaceSelectedKey = "IdPlaceSelected";
constexpr std::string_view kIdTableSelectedKey = "IdTableSelected";
constexpr std::string_view kBetKey = "Bet";
constexpr std::string_view kGameCenterVersionKey = "GameCenterVersion";
constexpr std::string_view kSuggestUpdateVersionCodeKey = "SuggestUpdateVersionCode";
constexpr std::string_view kStartedBeforeKey = "FileExist";
constexpr std::string_view kVibrationKey = "Vibration";
constexpr std::string_view kWinsKey = "wnn";
constexpr std::string_view kLossesKey = "lnn";
constexpr std::string_view kVideosKey = "wvnn";

constexpr std::string_view kMailReadFile = "mrd";
constexpr std::size_t kMostMailKeys = 100;
// Trimming goes below the limit, so that a full list has room for ten more keys before it is
// trimmed again.
constexpr std::size_t kMailKeysKept = 90;

/// The member holds the JSON text of a text in both languages.
std::string localised(const JsonValue& source, std::string_view key) {
    return TextManager::getInstance().getTextByJson(JsonHelper::parseStringToJson(JsonHelper::getString(source, key)));
}

}  // namespace

UserData::UserData() {
    // Must be read before the next line sets the mark, or no start would ever count as the first.
    const bool firstStart = !store().getBool(kStartedBeforeKey, false);
    store().setBool(kStartedBeforeKey, true);
    // With nothing stored, vibration is on at the first start but off at a later one.
    store().setBool(kVibrationKey, firstStart || store().getBool(kVibrationKey, false));
    // From here on each setting is written back, so the store holds a value for all of them. A
    // first start ignores anything already stored and takes the starting values: sounds on, place
    // 1, table 1, bet 0.
    setRestoreSoundBG(!firstStart && getRestoreSoundBG());
    setSoundEffect(firstStart || getSoundEffect());
    setSoundBackground(firstStart || getSoundBackground());
    setIdPlaceSelected(firstStart ? 1 : getIdPlaceSelected());
    setIdTableSelected(firstStart ? 1 : getIdTableSelected());
    setBet(firstStart ? 0 : getBet());

    // The save methods write these globals over the stored totals, so they have to be loaded
    // before anything is counted.
    s_winNumber = store().getInt(kWinsKey, 0);
    s_loseNumber = store().getInt(kLossesKey, 0);
    s_totalWatchVideoCount = store().getInt(kVideosKey, 0);
}

void UserData::setMoney(double money) {
    // Set before posting, so that a listener that calls getMoney() gets the new amount.
    money_ = money;
    NotificationManager::getInstance().postNotification(EventID::MoneyChanged, money);
}

bool UserData::getSoundEffect() const {
    return store().getBool(kSoundEffectKey, true);
}

void UserData::setSoundEffect(bool on) {
    store().setBool(kSoundEffectKey, on);
}

bool UserData::getSoundBackground() const {
    return store().getBool(kSoundBackgroundKey, true);
}

void UserData::setSoundBackground(bool on) {
    store().setBool(kSoundBackgroundKey, on);
}

bool UserData::getRestoreSoundBG() const {
    return store().getBool(kRestoreSoundBGKey, false);
}

void UserData::setRestoreSoundBG(bool restore) {
    store().setBool(kRestoreSoundBGKey, restore);
}

int UserData::getIdPlaceSelected() const {
    // Falls back to 0, unlike the table below, which falls back to 1; the constructor's first
    // start stores 1 for both.
    return store().getInt(kIdPlaceSelectedKey, 0);
}

void UserData::setIdPlaceSelected(int city) {
    store().setInt(kIdPlaceSelectedKey, city);
}

int UserData::getIdTableSelected() const {
    return store().getInt(kIdTableSelectedKey, 1);
}

void UserData::setIdTableSelected(int table) {
    store().setInt(kIdTableSelectedKey, table);
}

double UserData::getBet() const {
    return store().getDouble(kBetKey, 0);
}

void UserData::setBet(double bet) {
    store().setDouble(kBetKey, bet);
}

int UserData::getGameCenterVersion() const {
    return store().getInt(kGameCenterVersionKey, 0);
}

void UserData::setGameCenterVersion(int version) {
    store().setInt(kGameCenterVersionKey, version);
}

int UserData::getSuggestUpdateVersionCode() const {
    return store().getInt(kSuggestUpdateVersionCodeKey, -1);
}

void UserData::setSuggestUpdateVersionCode(int versionCode) {
    store().setInt(kSuggestUpdateVersionCodeKey, versionCode);
}

void UserData::setShowJackpotExplain(bool shown) {
    store().setBool("ShowJackpotEx", shown);
}

// Writes both totals whole rather than adding to them, so calling it twice does no harm.
void UserData::saveWinOrLoseNumber() {
    store().setInt(kWinsKey, s_winNumber);
    store().setInt(kLossesKey, s_loseNumber);
}

void UserData::saveWatchVideoNumber() {
    store().setInt(kVideosKey, s_totalWatchVideoCount);
}

std::vector<std::string> UserData::getMailRead() {
    // An empty list stands both for "not loaded yet" and for "nothing read", so until a letter is
    // noted each call reads the file again. A missing file gives "[]" and so an empty list.
    if (mailRead_.empty()) {
        const std::string saved = GameUtils::readStringFromFileDecode(kMailReadFile, "[]");
        mailRead_ = JsonHelper::toStrings(JsonHelper::parseStringToJson(saved));
    }
    // Returns a copy; changing it has no effect on the record until it goes through setMailRead().
    return mailRead_;
}

void UserData::setMailRead(const std::vector<std::string>& keys) {
    // Goes through getMailRead() so that keys saved in an earlier session are loaded first;
    // starting from a bare mailRead_ could overwrite them.
    std::vector<std::string> read = getMailRead();
    for (const std::string& key : keys) {
        // A known key keeps its old place, so reading a letter again does not protect it from
        // trimming. Repeats within the given keys are caught too, as the list grows.
        if (std::ranges::find(read, key) == read.end()) read.push_back(key);
    }
    // New keys are at the end, so the front holds the oldest. At 101 keys the first 11 go and 90
    // stay; at exactly 100 nothing is dropped.
    if (read.size() > kMostMailKeys) read.erase(read.begin(), read.end() - kMailKeysKept);
    mailRead_ = std::move(read);
    // The whole list is written each time, even when no key was new.
    GameUtils::writeStringToFileEncode(kMailReadFile, JsonHelper::convertDocumentToString(toJson(mailRead_)));
}

void UserData::parseLocalNotificationData(const JsonValue& notifications) {
    using namespace JsonHelper;
    // Copies the listed fields only and gives missing ones a default, such as -1 for the id and 0
    // for the times. Title and message are reduced to one language here, so a change of language
    // needs another call.
    JsonArray prepared;
    for (const JsonValue& item : elements(notifications)) {
        prepared.add(JsonObject()
                         .add("id", getInt(item, "id", -1))
                         .add("name", getString(item, "name"))
                         .add("type", getString(item, "type"))
                         .add("title", localised(item, "title"))
                         .add("message", localised(item, "message"))
                         .add("image", getString(item, "image"))
                         .add("delay_time", getDouble(item, "delay_time", 0))
                         .add("period_time", getDouble(item, "period_time", 0)));
    }
    // Replaces the earlier text as a whole, so a reminder that is no longer in the server's list
    // disappears.
    s_localNotficationData = prepared.toString();
}

}  // namespace tresk

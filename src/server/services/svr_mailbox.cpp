/*
 * Lists the letters that the player may see now, and pays out the gifts among them once. The list
 * merges the player's own letters with the published ones and drops those that are not valid or
 * already claimed. A claim looks only in _listMailbox, so that list must be filled first; it then
 * pays, records the claim and rebuilds the list. Claims are kept as keys, oldest first, in a file
 * and in part in the store, and trimming relies on that order.
 */
#include "server/services/svr_mailbox.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include "bridge/remote_config.h"
#include "core/encoded_storage.h"
#include "core/globals.h"
#include "core/json_builder.h"
#include "core/run_state.h"
#include "core/time.h"
#include "server/server_offline.h"
#include "server/services/svr_log.h"
#include "server/services/svr_user_profile.h"

namespace tresk::SvrMailbox {

std::vector<MailboxData> _listMailbox;
TRESK_RUN_STATE(RunState::Scope::Server, _listMailbox);

namespace {

using namespace GameUtils;
using namespace JsonHelper;
using Keys = std::vector<std::string>;

constexpr std::string_view kPublishedKey = "function_mailbox_data";
constexpr std::string_view kPublishedFile = "list_mailboxs.json";
constexpr std::string_view kLocalMailFile = "mblocal";
constexpr std::string_view kClaimedFile = "mbcdata";
/// The newest claims are also kept in the store, where they outlive the loss or the trimming of the file.
constexpr std::string_view kRecentClaimsKey = "mailbox_checked";
constexpr std::size_t kRecentClaims = 20;
constexpr int kDefaultClaimLimit = 100;
/// A trim goes this far below the limit, so that it is not due again at the very next claim.
constexpr int kTrimMargin = 10;

constexpr std::string_view kGift = "reward";

JsonValue readFile(std::string_view name) {
    return parseStringToJson(readStringFromFileDecode(name, "[]"));
}

void writeFile(std::string_view name, const JsonValue& content) {
    writeStringToFileEncode(name, convertDocumentToString(content));
}

// The claimed gifts

std::string keyOf(const MailboxData& letter) {
    // A gift with id 12 gets the key reward_12. offeredKeys builds its keys in the same form, and
    // the two must change together, or trimming would take offered gifts for withdrawn ones.
    return letter.type + '_' + letter.id;
}

bool contains(const Keys& keys, const std::string& key) {
    return std::ranges::find(keys, key) != keys.end();
}

JsonValue newest(const Keys& keys, std::size_t count) {
    // The count is capped because asking a span for more elements than it has is undefined.
    return toJson(std::span(keys).last(std::min(count, keys.size())));
}

Keys getMailboxCheckedList() {
    Keys keys = toStrings(readFile(kClaimedFile));
    // Claims found only in the store join at the end, so a trim treats them as the newest.
    for (const std::string& key : toStrings(parseStringToJson(getStringForKeyUserDefault(kRecentClaimsKey)))) {
        if (!contains(keys, key)) keys.push_back(key);
    }
    std::erase(keys, "");
    return keys;
}

bool isMailboxChecked(const MailboxData& letter, const Keys& claimed) {
    return contains(claimed, keyOf(letter));
}

void setMailboxChecked(const MailboxData& letter) {
    Keys keys = toStrings(readFile(kClaimedFile));
    // New claims go to the end, which keeps the file in the order that newest and the trim expect.
    keys.push_back(keyOf(letter));
    writeFile(kClaimedFile, toJson(keys));
    setStringForKeyUserDefault(kRecentClaimsKey, convertDocumentToString(newest(keys, kRecentClaims)));
}

/// The key of every letter that some source holds, whether it is valid now or not: the published letters, remote and
/// packaged alike, since either may be the one listed, and the player's own.
std::set<std::string, std::less<>> offeredKeys() {
    std::set<std::string, std::less<>> keys;
    for (const JsonValue& source : {parseStringToJson(RemoteConfig::getString(kPublishedKey, "")),
                                    getDocumentFromFilename(kPublishedFile), readFile(kLocalMailFile)}) {
        for (const JsonValue& letter : elements(source)) {
            if (letter.IsObject()) keys.insert(getString(letter, "type") + '_' + getString(letter, "id"));
        }
    }
    return keys;
}

/// Forgets the oldest claims once there are too many, but only of gifts that can no longer be listed: a claim that
/// was forgotten while its gift is still offered would have it paid again. A key claimed twice may lose its older
/// entry, as the newer one keeps it claimed.
void removeOldMailboxChecked() {
    const Keys keys = getMailboxCheckedList();
    const int limit = RemoteConfig::getInteger("function_mailbox_checked_limit", kDefaultClaimLimit);
    // A limit below the margin turns trimming off, as the target size would be negative.
    if (limit < kTrimMargin || std::ssize(keys) <= limit) return;

    const auto offered = offeredKeys();
    // The map's keys are views into the strings of keys, which must stay unchanged while the map
    // is in use.
    std::map<std::string_view, int> entriesLeft;
    for (const std::string& key : keys) ++entriesLeft[key];
    // With a limit of 100, 101 claims give an excess of 11, which aims for 90. Claims of offered
    // gifts are kept even if the list then stays above the limit.
    auto excess = std::ssize(keys) - (limit - kTrimMargin);
    Keys kept;
    for (const std::string& key : keys) {
        // The count falls with each entry passed, so it is above zero only while the same key
        // comes again further on.
        const bool claimedAgainLater = --entriesLeft[key] > 0;
        if (excess > 0 && (claimedAgainLater || !offered.contains(key))) {
            --excess;
        } else {
            kept.push_back(key);
        }
    }
    if (kept.size() < keys.size()) writeFile(kClaimedFile, toJson(kept));
}

// The letters

MailboxData readLetter(const JsonValue& letter) {
    // These members can be any JSON value, so they are kept as JSON text; goldIn parses the reward
    // again when it is claimed.
    const auto json = [&](std::string_view member) { return convertValueToString(getValue(letter, member)); };
    return {.id = getString(letter, "id"),
            .type = getString(letter, "type"),
            .version = getInt(letter, "version", 0),
            .title = json("title"),
            .content = json("content"),
            .fullContent = json("full_content"),
            .reward = json("reward"),
            .data = getString(letter, "data"),
            .local = getBool(letter, "local", false),
            .startAt = getDouble(letter, "start_at", 0),
            .endAt = getDouble(letter, "end_at", 0)};
}

std::vector<MailboxData> parseMailboxJson(const JsonValue& list) {
    std::vector<MailboxData> letters;
    for (const JsonValue& letter : elements(list)) {
        if (letter.IsObject()) letters.push_back(readLetter(letter));
    }
    return letters;
}

/// The player's own letters go in front.
std::vector<MailboxData> mergeMailboxLocal(const std::vector<MailboxData>& published) {
    std::vector<MailboxData> letters = parseMailboxJson(readFile(kLocalMailFile));
    letters.insert(letters.end(), published.begin(), published.end());
    return letters;
}

/// An empty letter when none is listed.
MailboxData getMailbox(std::string_view type, std::string_view id) {
    const auto found = std::ranges::find_if(
        _listMailbox, [&](const MailboxData& letter) { return letter.type == type && letter.id == id; });
    return found == _listMailbox.end() ? MailboxData() : *found;
}

bool isValidMailboxReward(const MailboxData& letter) {
    // An empty array as text means a gift with nothing in it, which is neither listed nor paid.
    return letter.type == kGift && !letter.id.empty() && !letter.reward.empty() && letter.reward != "[]";
}

bool isValidMailbox(const MailboxData& letter, const Keys& claimed) {
    const auto now = static_cast<double>(getCurrentTime());
    // An end of zero or less means that the letter never expires. At the exact second of its end
    // it is still valid.
    const bool expired = letter.endAt > 0 && letter.endAt < now;
    if (letter.version > s_versionCode || letter.startAt > now || expired) return false;
    if (letter.type == kGift) return isValidMailboxReward(letter) && !isMailboxChecked(letter, claimed);
    if (letter.type == "update") {
        return !letter.data.empty() &&
               SvrUserProfile::getVersionCode() < std::strtoll(letter.data.c_str(), nullptr, 10);
    }
    // Letters of a type not handled above are listed as they are.
    return letter.type != "function" || letter.data != "ads_killer";
}

void removeMailLocal(const MailboxData& letter) {
    const JsonValue letters = readFile(kLocalMailFile);
    JsonArray kept;
    for (const JsonValue& other : elements(letters)) {
        // Type and id together name a letter, so another type with the same id is kept.
        if (getString(other, "id") != letter.id || getString(other, "type") != letter.type) kept.add(other);
    }
    writeFile(kLocalMailFile, kept);
}

/// The values of a gift's gold items, in order.
std::vector<double> goldIn(const MailboxData& gift) {
    const JsonValue items = parseStringToJson(gift.reward);
    std::vector<double> values;
    for (const JsonValue& item : elements(items)) {
        // Items of other types are passed over. A gold item without a value counts as 0, which
        // claimMailboxReward does not pay.
        if (getString(item, "type") == "money") values.push_back(getDouble(item, "value", 0));
    }
    return values;
}

bool claimMailboxReward(double gold) {
    if (gold <= 0) return false;
    SvrUserProfile::setMoney(MoneyReason::kClaimMailboxReward, gold);
    ServerOffline::_getBonusGold = true;
    return true;
}

bool claimMailboxRewards(const std::vector<double>& gold) {
    bool paid = false;
    // The |= makes the call for each value, even after one was paid; a short-circuiting || would
    // stop at the first. Values of 5000, 0 and 2000 lead to two payments.
    for (const double value : gold) paid |= claimMailboxReward(value);
    return paid;
}

}  // namespace

std::vector<MailboxData> getMailboxList() {
    if (!RemoteConfig::getBoolean("function_mailbox_enable", true)) return {};
    // The claims are read once here and handed to each check, rather than read again for every
    // letter.
    const Keys claimed = getMailboxCheckedList();
    std::vector<MailboxData> letters =
        mergeMailboxLocal(parseMailboxJson(getRemoteDocument(kPublishedKey, kPublishedFile)));
    std::erase_if(letters, [&](const MailboxData& letter) { return !isValidMailbox(letter, claimed); });
    // The latest start comes first. The stable sort keeps the merged order for equal starts, so
    // the player's own letters stay ahead of published ones.
    std::ranges::stable_sort(letters, std::greater(), &MailboxData::startAt);
    return letters;
}

std::optional<double> claimGift(std::string_view type, std::string_view id) {
    const MailboxData gift = getMailbox(type, id);
    if (!isValidMailboxReward(gift)) return std::nullopt;

    // The trim runs before the new claim is added, so the file can stand one above the limit until
    // the next claim.
    removeOldMailboxChecked();
    const std::vector<double> gold = goldIn(gift);
    // If no item paid anything, the claim is not recorded and the gift stays in the list.
    if (!claimMailboxRewards(gold)) return std::nullopt;
    setMailboxChecked(gift);
    if (gift.local) removeMailLocal(gift);
    // This must follow the recording of the claim, or the rebuilt list would still hold the gift.
    _listMailbox = getMailboxList();
    // The result is the first gold item, not the sum: 5000 and 2000 pay 7000 and return 5000. The
    // list cannot be empty here, since something was paid from it.
    return gold.front();
}

}  // namespace tresk::SvrMailbox

/*
 * Decides which letters count as new by looking up a key made of type and id, such as "gift_7", in
 * the list of read keys that UserData keeps.
 */
#include "client/mail_notice.h"

#include <fmt/core.h>

#include <algorithm>

#include "client/user_data.h"

namespace tresk {

std::string mailReadKey(std::string_view type, std::string_view id) {
    return fmt::format("{}_{}", type, id);
}

bool isNewLetter(const JsonValue& letter) {
    const std::vector<std::string> read = UserData::getInstance().getMailRead();
    const std::string type = JsonHelper::getString(letter, "mailbox_type");
    const std::string key = mailReadKey(type, JsonHelper::getString(letter, "mailbox_id"));
    // A reward counts as new even when its key is in the read list.
    return type == "reward" || std::ranges::find(read, key) == read.end();
}

bool hasNewMail(const JsonValue& mailboxList) {
    return std::ranges::any_of(JsonHelper::elements(mailboxList), isNewLetter);
}

}  // namespace tresk

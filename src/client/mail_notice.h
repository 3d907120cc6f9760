#pragma once

#include <string>
#include <string_view>

#include "core/json.h"

namespace tresk {

/// The key under which UserData notes a letter as read.
std::string mailReadKey(std::string_view type, std::string_view id);

/// Whether the letter is unread, or a reward, which is new until it is claimed.
bool isNewLetter(const JsonValue& letter);
/// Whether the server's "mailbox_list" holds a new letter.
bool hasNewMail(const JsonValue& mailboxList);

}  // namespace tresk

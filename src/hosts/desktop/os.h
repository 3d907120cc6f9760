#pragma once

#include <filesystem>
#include <string>

/// What the desktop program asks of the operating system.
namespace tresk::os {

/// The resources of the installed copy that is running, else those of the source tree that it was built from.
std::filesystem::path findResourceDir();
/// "tresk" under XDG_DATA_HOME or ~/.local/share; empty when neither is known.
std::filesystem::path findDataDir();
/// The user's locale for messages, such as "vi_VN.UTF-8".
std::string findLocale();

/// Whether the machine has a route to the internet. Nothing is sent.
bool isOnline();
/// Hands the address to the desktop's opener, as one argument and without a shell. False when there is no opener.
bool showInBrowser(const std::string& url);

}  // namespace tresk::os

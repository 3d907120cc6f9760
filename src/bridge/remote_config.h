#pragma once

#include <string>
#include <string_view>

/// The switches, numbers and tables that operators can change without a release. Every read asks Java again.
namespace tresk::RemoteConfig {

bool getBoolean(std::string_view key, bool fallback);
int getInteger(std::string_view key, int fallback);
double getDouble(std::string_view key, double fallback);
std::string getString(std::string_view key, std::string_view fallback);

/// The remote text unless it is empty, else the packaged file's, else the empty text.
std::string getStringData(std::string_view key, std::string_view fileName);

}  // namespace tresk::RemoteConfig

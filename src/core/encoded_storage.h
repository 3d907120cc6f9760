#pragma once

#include <string>
#include <string_view>

/// Saved values and files in their encoded form: the Base64 of the text and a closing NUL. Like every write to the
/// store they reach the disk with the frame's commit, which reports a failure and keeps the changes for another try.
/// A key that holds the empty text reads as missing.
namespace tresk::GameUtils {

void encodeUserDefault(std::string_view key, std::string_view text);
std::string decodeUserDefault(std::string_view key);

void setIntegerForKeyUserDefault(std::string_view key, int value);
int getIntegerForKeyUserDefault(std::string_view key, int fallback);
/// Rounds to a whole number.
void setDoubleForKeyUserDefault(std::string_view key, double value);
/// Always finite.
double getDoubleForKeyUserDefault(std::string_view key, double fallback = 0);
void setStringForKeyUserDefault(std::string_view key, std::string_view text);
std::string getStringForKeyUserDefault(std::string_view key, std::string_view fallback = {});

void writeStringToFileEncode(std::string_view fileName, std::string_view text);
/// The fallback for a file that is missing, empty or not Base64.
std::string readStringFromFileDecode(std::string_view fileName, std::string_view fallback);

}  // namespace tresk::GameUtils

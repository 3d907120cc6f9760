/*
 * Stores text, numbers and small files as Base64 and reads them back. The typed setters turn their
 * value into text and pass it to encodeUserDefault(); the getters start from decodeUserDefault(),
 * where a missing key and undecodable content both come out as empty text and so give the
 * fallback.
 */
#include "core/encoded_storage.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>

#include "bridge/prelude.h"
#include "core/numbers.h"
#include "engine/storage/base64.h"
#include "engine/storage/key_value_store.h"

namespace tresk::GameUtils {
namespace {

std::string upToNul(std::string_view bytes) {
    return std::string(bytes.substr(0, bytes.find('\0')));
}

// Text is cut at its first NUL and gets exactly one at the end, so even an empty text is stored as
// one byte, "AA==" in Base64.
std::string encode(std::string_view text) {
    return encodeBase64(upToNul(text) + '\0');
}

std::optional<std::string> decode(std::string_view stored) {
    const std::optional<std::string> bytes = decodeBase64(stored);
    return bytes ? std::optional(upToNul(*bytes)) : std::nullopt;
}

}  // namespace

void encodeUserDefault(std::string_view key, std::string_view text) {
    store().setString(key, encode(text));
}

std::string decodeUserDefault(std::string_view key) {
    return decode(store().getString(key)).value_or("");
}

void setIntegerForKeyUserDefault(std::string_view key, int value) {
    encodeUserDefault(key, std::to_string(value));
}

int getIntegerForKeyUserDefault(std::string_view key, int fallback) {
    const std::string text = decodeUserDefault(key);
    // Text that is not a number gives 0, not the fallback. The value is parsed wider than an int
    // and then brought into range.
    return text.empty() ? fallback : saturate(static_cast<double>(std::strtoll(text.c_str(), nullptr, 10)));
}

void setDoubleForKeyUserDefault(std::string_view key, double value) {
    // Fixed notation without decimals: 1234.6 is stored as "1235", and large values get no
    // exponent.
    encodeUserDefault(key, fmt::format("{:.0f}", value));
}

double getDoubleForKeyUserDefault(std::string_view key, double fallback) {
    const std::string text = decodeUserDefault(key);
    if (text.empty()) return fallback;
    const double value = std::strtod(text.c_str(), nullptr);
    // Text such as "inf" or "1e999" parses to something not finite and becomes 0, not the
    // fallback.
    return std::isfinite(value) ? value : 0;
}

void setStringForKeyUserDefault(std::string_view key, std::string_view text) {
    encodeUserDefault(key, text);
}

std::string getStringForKeyUserDefault(std::string_view key, std::string_view fallback) {
    const std::string text = decodeUserDefault(key);
    return text.empty() ? std::string(fallback) : text;
}

void writeStringToFileEncode(std::string_view fileName, std::string_view text) {
    if (!fileName.empty()) store().writeFile(fileName, encode(text));
}

std::string readStringFromFileDecode(std::string_view fileName, std::string_view fallback) {
    const std::string stored = fileName.empty() ? "" : store().readFile(fileName).value_or("");
    if (stored.empty()) return std::string(fallback);
    // A file that holds an encoded empty text returns that empty text, unlike a key, which would
    // give the fallback.
    return decode(stored).value_or(std::string(fallback));
}

}  // namespace tresk::GameUtils

/*
 * Reads settings from the Java class FirebaseRC with one typed getter for each kind of value, to
 * which getStringData adds a packaged file as second source.
 */
#include "bridge/remote_config.h"

#include "engine/platform/java.h"
#include "engine/storage/files.h"

namespace tresk::RemoteConfig {

constexpr engine::JavaClass kRemote("FirebaseRC");

bool getBoolean(std::string_view key, bool fallback) {
    // The fallback goes twice: once for ask itself, when Java has no answer, and once as an
    // argument for the Java method.
    return kRemote.ask("getBoolean", fallback, key, fallback);
}

int getInteger(std::string_view key, int fallback) {
    return kRemote.ask("getInteger", fallback, key, fallback);
}

double getDouble(std::string_view key, double fallback) {
    return kRemote.ask("getDouble", fallback, key, fallback);
}

std::string getString(std::string_view key, std::string_view fallback) {
    return kRemote.ask("getString", std::string(fallback), key, fallback);
}

std::string getStringData(std::string_view key, std::string_view fileName) {
    // Both names are needed, so a key without a file name is not looked up remotely either.
    if (key.empty() || fileName.empty()) return {};
    if (std::string remote = getString(key, ""); !remote.empty()) return remote;
    return engine::files().require(fileName).value_or("");
}

}  // namespace tresk::RemoteConfig

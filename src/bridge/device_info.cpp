/*
 * Asks Java for the device's language and language country and keeps both, overwriting earlier
 * answers; either is empty when Java has none.
 */
#include "bridge/device_info.h"

#include "engine/platform/java.h"

namespace tresk {

void DeviceInfo::obtainDeviceInfo() {
    constexpr engine::JavaClass kDevice("DeviceInfo");
    language_ = kDevice.ask("getDeviceLanguage", std::string());
    languageCountry_ = kDevice.ask("getDeviceLanguageCountry", std::string());
}

}  // namespace tresk

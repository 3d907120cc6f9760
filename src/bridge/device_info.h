#pragma once

#include <string>

namespace tresk {

/// The device's locale as Java reports it. The interface language is the player's setting, not this.
class DeviceInfo {
public:
    void obtainDeviceInfo();

    const std::string& getDeviceLanguage() const { return language_; }
    const std::string& getDeviceLanguageCountry() const { return languageCountry_; }

private:
    std::string language_;
    std::string languageCountry_;
};

}  // namespace tresk

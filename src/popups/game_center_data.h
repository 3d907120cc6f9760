#pragma once

#include <cstdint>
#include <string>

#include "core/json.h"
#include "engine/scene/sprite.h"

namespace tresk {

/// The frame that stands in for an app's picture.
inline constexpr std::string_view kDefaultGameIcon = "ui/ImageGameIcon/ic_default.png";

/// One of the maker's apps.
struct GameCenterData {
    /// In the order of the list. The number goes to analytics.
    enum class Status { CanInstall = 0, ComingSoon = 1, Installed = 2, ThisApp = 3 };

    /// Reads an element of the list's "games", in the current language, and asks the device for the status.
    static GameCenterData fromJson(const JsonValue& game, std::string_view ownPackage);

    /// Fills `size` with the icon, or with the default one until it has arrived or when there is none.
    void showIcon(Sprite& sprite, Size size) const;
    /// Follows the link while the app is not installed; otherwise, or without a link, goes by the package.
    void openInStore() const;

    std::string name;
    std::string packageId;
    /// A URL or the name of a sprite frame.
    std::string icon;
    int versionCode = 0;
    double price = 0;
    std::int64_t releaseTime = 0;
    /// Other than 0, the lobby promotes the app on a button of its own.
    int hl = 0;
    std::string storeLink;
    Status status = Status::CanInstall;

    bool operator==(const GameCenterData&) const = default;
};

}  // namespace tresk

/*
 * Turns one JSON entry of the game list into a record, works out its status from the clock, our
 * own package name and the device, and later uses the record to draw the icon or open the store.
 * The status is a snapshot taken while reading, so an app installed afterwards keeps its old one
 * until the entry is read again; openInStore() asks the device afresh instead.
 */
#include "popups/game_center_data.h"

#include "bridge/call_to_other_language.h"
#include "client/download_manager.h"
#include "core/text_manager.h"
#include "core/time.h"
#include "core/url.h"

namespace tresk {
namespace {

GameCenterData::Status statusOf(const GameCenterData& game, std::string_view ownPackage) {
    using enum GameCenterData::Status;
    // The release time is checked first, so an app due in the future counts as coming soon even
    // when it is already installed.
    if (GameUtils::getCurrentTime() < game.releaseTime) return ComingSoon;
    if (game.packageId == ownPackage) return ThisApp;
    return CallToOtherLanguage::isPackageInstalled(game.packageId) ? Installed : CanInstall;
}

}  // namespace

GameCenterData GameCenterData::fromJson(const JsonValue& game, std::string_view ownPackage) {
    using namespace JsonHelper;
    const TextManager& texts = TextManager::getInstance();
    GameCenterData data{.name = texts.getTextByJson(getValue(game, "nn")),
                        .packageId = getString(game, "pi"),
                        .icon = texts.getTextByJson(getValue(game, "nau")),
                        .versionCode = getInt(game, "vc", 0),
                        .price = getDouble(game, "p", 0),
                        .releaseTime = getLong(game, "rt", 0),
                        .hl = getInt(game, "hl", 0),
                        .storeLink = getString(game, "l")};
    // Has to come last, since statusOf() reads the package and release time filled in above.
    data.status = statusOf(data, ownPackage);
    return data;
}

void GameCenterData::showIcon(Sprite& sprite, Size size) const {
    if (GameUtils::validateURL(icon)) {
        return DownloadManager::getInstance().downloadImage(&sprite, icon, kDefaultGameIcon, size);
    }
    sprite.setPicture(spriteFrames().find(icon) ? icon : kDefaultGameIcon);
    sprite.scaleToSize(size);
}

void GameCenterData::openInStore() const {
    if (CallToOtherLanguage::isPackageInstalled(packageId) || storeLink.empty()) {
        CallToOtherLanguage::openAnotherAppInStore(packageId);
    } else {
        CallToOtherLanguage::openAnotherAppInStoreByLink(storeLink);
    }
}

}  // namespace tresk

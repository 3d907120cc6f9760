#pragma once

#include <array>
#include <functional>

#include "client/scene_manager.h"

/// Loads what a scene needs as it enters. The splash loads everything, and it stays for the life of the app.
namespace tresk::ResourcesManager {

inline constexpr std::array kSpriteSheets = {
    "ui/SpriteSheetCommon.plist",  "ui/SpriteSheetLobbyScene.plist", "ui/SpritesheetTRGameplayScene.plist",
    "plist/SpriteSheetCard.plist", "ui/SpriteSheetGameIcon.plist",
};

/// Sounds load within the call, and then `syncDone` runs. Sheets load in the background, and `asyncDone` runs after
/// the last of them, loaded or not; for a scene without any it runs at once.
void loadResources(SceneID scene, const std::function<void()>& syncDone, const std::function<void()>& asyncDone);

}  // namespace tresk::ResourcesManager

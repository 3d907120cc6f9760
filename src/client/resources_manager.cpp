#include "client/resources_manager.h"

#include <filesystem>

#include "client/sound_manager.h"
#include "engine/render/sprite_frame.h"

namespace tresk::ResourcesManager {
namespace {

void loadSheets(const std::function<void()>& done) {
    const auto pending = std::make_shared<std::size_t>(kSpriteSheets.size());
    for (const char* sheet : kSpriteSheets) {
        const std::string picture = std::filesystem::path(sheet).replace_extension(".png");
        textures().loadAsync(picture, [sheet, pending, done](Texture* texture) {
            if (texture) spriteFrames().addSheet(sheet);
            if (--*pending == 0) done();
        });
    }
}

}  // namespace

void loadResources(SceneID scene, const std::function<void()>& syncDone, const std::function<void()>& asyncDone) {
    if (scene != SceneID::Splash) {
        syncDone();
        asyncDone();
        return;
    }
    for (const auto& [event, file] : SoundManager::getMaps()) SoundManager::preloadEffect(file);
    syncDone();
    loadSheets(asyncDone);
}

}  // namespace tresk::ResourcesManager

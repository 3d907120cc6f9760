/*
 * Runs the two callbacks of a scene's loading in order. Only the splash has work to do: it
 * preloads the sounds before syncDone, then requests the sheet textures, whose completions count
 * down to asyncDone.
 */
#include "client/resources_manager.h"

#include <filesystem>

#include "client/sound_manager.h"
#include "engine/render/sprite_frame.h"

namespace tresk::ResourcesManager {
namespace {

std::string getTextureNameFromPlist(std::filesystem::path sheet) {
    return sheet.replace_extension(".png");
}

void loadSheets(const std::function<void()>& done) {
    // Shared by all the completions, since they outlive this call. It is a plain number, so they
    // must not run at the same time.
    const auto pendingAsyncCount = std::make_shared<std::size_t>(kSpriteSheets.size());
    for (const char* sheet : kSpriteSheets) {
        textures().loadAsync(getTextureNameFromPlist(sheet), [sheet, pendingAsyncCount, done](Texture* texture) {
            if (texture) spriteFrames().addSheet(sheet);
            // Counts failed textures too; otherwise one missing picture would keep done() from
            // ever running.
            if (--*pendingAsyncCount == 0) done();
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

/*
 * Builds the requested scene and gives it to the director, which fades it in if another scene is
 * already running.
 */
#include "client/scene_manager.h"

#include "engine/director.h"

namespace tresk {

void SceneManager::openScene(SceneID id, const SceneArgs& args) {
    const RefPtr<Scene> scene = createNewScene(id, args);
    if (!scene) return;
    current_ = id;
    if (director().getRunningScene()) {
        director().replaceScene(scene, kFadeSeconds);
    } else {
        director().runScene(scene);
    }
}

}  // namespace tresk

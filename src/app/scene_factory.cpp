#include "client/scene_manager.h"

namespace tresk {

RefPtr<Scene> SceneManager::createNewScene(SceneID id, [[maybe_unused]] const SceneArgs& args) {
    switch (id) {
        case SceneID::Splash: break;
        case SceneID::Lobby: break;
        case SceneID::None: break;
        case SceneID::Table: break;
    }
    return nullptr;
}

}  // namespace tresk

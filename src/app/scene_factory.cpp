/*
 * Turns a SceneID into a newly made scene, of which only the table takes the arguments; None, like
 * a number outside the enum, gives null.
 */
#include "client/scene_manager.h"
#include "lobby/lobby_scene.h"
#include "lobby/splash_scene.h"
#include "table_scene/tresk_scene.h"

namespace tresk {

RefPtr<Scene> SceneManager::createNewScene(SceneID id, const SceneArgs& args) {
    // There is no default, so that the compiler can warn of an id without a case.
    switch (id) {
        case SceneID::Splash: return SplashScene::createScene();
        case SceneID::Lobby: return LobbyScene::createScene();
        case SceneID::None: break;
        case SceneID::Table: return GPTreskScene::createScene(args);
    }
    return nullptr;
}

}  // namespace tresk

#pragma once

#include "client/interface_scene.h"

namespace tresk {

/// The first scene. It waits for the sprite sheets and the Java side, starts the services that every later scene
/// relies on, has an abandoned match settled and then opens the lobby.
class SplashScene : public InterfaceScene {
public:
    static RefPtr<Scene> createScene();

    bool init() override;
    void onExit() override;
    SceneID getSceneID() const override { return SceneID::Splash; }
    void onLoadResourcesAsyncDone() override { resourcesLoaded_ = true; }

private:
    void updateCheckStartup(float seconds);

    bool resourcesLoaded_ = false;
    double elapsedTime_ = 0;
};

}  // namespace tresk

#pragma once

#include "engine/scene/layer.h"

namespace engine {

/// The root of the scene graph: the running scene, the fade from one scene to the next, and the host's overlay.
class Stage : public Node {
public:
    bool init() override;

    Scene* getRunningScene() const { return current_; }
    Scene& getOverlay() const { return *overlay_; }
    bool isChangingScene() const { return next_ || leaving_; }

    void runScene(const RefPtr<Scene>& scene);
    void replaceScene(RefPtr<Scene> scene, float fadeSeconds);
    /// Starts the fade that replaceScene() asked for, if any.
    void startSceneChange();
    void removeScenes();

private:
    void finishSceneChange();
    void routeInput();

    Scene* current_ = nullptr;
    Scene* leaving_ = nullptr;
    RefPtr<Scene> next_;
    float fadeSeconds_ = 0;
    LayerColor* curtain_ = nullptr;
    Scene* overlay_ = nullptr;
};

}  // namespace engine

#pragma once

#include <functional>

#include "bridge/prelude.h"
#include "engine/application.h"
#include "engine/scene/layer.h"

namespace tresk {

/// The game's life from launch to teardown, as its host drives it.
class GameApplication : public Application {
public:
    using SceneMaker = std::function<RefPtr<Scene>()>;

    /// Launching opens the splash, unless a maker of another first scene is given.
    explicit GameApplication(SceneMaker firstScene = {}) : firstScene_(std::move(firstScene)) {}
    ~GameApplication() override;

    GLContextAttrs initGLContextAttrs() const override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    SceneMaker firstScene_;
};

}  // namespace tresk

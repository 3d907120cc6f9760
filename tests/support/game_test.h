#pragma once

#include "app/teardown.h"
#include "core/globals.h"
#include "core/text_manager.h"
#include "tests/support/engine_test.h"

namespace tresk {

/// EngineTest with the game's texts loaded and the teardown at the end.
class GameTest : public EngineTest {
protected:
    GameTest() { start(); }
    ~GameTest() override { stop(); }

    /// Closes the game and opens it again over the same saved state.
    void restartGame() {
        stop();
        restartEngine();
        start();
    }

private:
    void start() {
        s_resolution_ratio = director().getWinSize().width / director().getWinSize().height;
        TextManager::getInstance().loadData("localize.json");
        javaSide.calls.clear();
    }

    void stop() {
        director().removeScenes();
        Instance::destroyInstance();
    }
};

}  // namespace tresk

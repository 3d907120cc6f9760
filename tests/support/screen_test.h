#pragma once

#include "client/native_callback.h"
#include "client/resources_manager.h"
#include "engine/render/sprite_frame.h"
#include "tests/support/game_test.h"

namespace tresk {

/// GameTest for anything that is shown: the sprite sheets are loaded, and Java's reports are received.
class ScreenTest : public GameTest {
protected:
    /// Long enough for a popup to open or close.
    static constexpr float kPopupSeconds = 0.25f;

    ScreenTest() { prepareScreen(); }

    void restartGame() {
        GameTest::restartGame();
        prepareScreen();
    }

private:
    void prepareScreen() {
        for (const char* sheet : ResourcesManager::kSpriteSheets) spriteFrames().addSheet(sheet);
        NativeCallBack::getInstance();
    }
};

}  // namespace tresk

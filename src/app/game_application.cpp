/*
 * Sets the game up at launch and reacts when it leaves the screen or returns to it. Launching
 * prepares the file paths, device data and director before it opens the first scene, so that the
 * scene finds all of them ready. Going to the background schedules the local notification and
 * pauses; coming back cancels the notifications and resumes.
 */
#include "app/game_application.h"

#include "app/teardown.h"
#include "bridge/remote_config.h"
#include "client/game_utils.h"
#include "client/native_callback.h"
#include "client/scene_manager.h"
#include "client/user_data.h"
#include "core/globals.h"
#include "engine/storage/files.h"

namespace tresk {

GameApplication::~GameApplication() {
    Instance::destroyInstance();
}

GLContextAttrs GameApplication::initGLContextAttrs() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisampling = 0};
}

bool GameApplication::applicationDidFinishLaunching() {
    files().addSearchPath("cstd");
    files().addSearchPath("data");
    NativeCallBack::getInstance();
    UserData::getInstance().obtainDeviceInfo();

    const Size frame = director().getFrameSize();
    s_resolution_ratio = frame.width / frame.height;
    // The f matters: 1 / 60 in whole numbers would be 0.
    director().setAnimationInterval(1.f / 60);
    director().setDesignResolution(kDesignResolution);

    if (firstScene_) {
        director().runScene(firstScene_());
    } else {
        SceneManager::getInstance().openScene(SceneID::Splash);
    }
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    CallToOtherLanguage::scheduleLocalNotification(s_localNotficationData);
    GameUtils::pauseGame();
}

void GameApplication::applicationWillEnterForeground() {
    // The switch governs only the cleaning, and is on unless remote configuration says otherwise;
    // the cancelling below happens on every return.
    if (RemoteConfig::getBoolean("function_local_notification_clean_current", true)) {
        CallToOtherLanguage::cleanAllLocalNotification();
    }
    CallToOtherLanguage::cancelAllLocalNotification();
    GameUtils::resumeGame();
}

}  // namespace tresk

// The game's life inside a Java program, through the natives of its class `Engine`. The thread that calls them is the
// engine thread. This glue has no surface and no speaker: a phone's own would supply those.

#include <cstdio>
#include <random>

#include "app/game_application.h"
#include "engine/audio/audio_device.h"
#include "engine/director.h"
#include "engine/render/null_renderer.h"
#include "engine/storage/key_value_store.h"
#include "java_strings.h"
#include "jni_java.h"

namespace tresk::jni {
namespace {

JavaVM* s_machine = nullptr;

class RunningGame {
public:
    RunningGame(std::unique_ptr<KeyValueStore> store, const std::string& resourceDir, const std::string& dataDir,
                Size frame)
        : store_(std::move(store)),
          director_({
              .renderer = renderer_,
              .audio = speaker_,
              .store = *store_,
              .java = java_,
              .wallClock = readSystemClock,
              .showUrl = [](const std::string&) {},
              .resourceDir = resourceDir,
              .dataDir = dataDir,
              .frameSize = frame,
              .seed = std::random_device()(),
          }) {}
    ~RunningGame() { director_.removeScenes(); }

    Application& application() { return application_; }

private:
    std::unique_ptr<KeyValueStore> store_;
    NullRenderer renderer_;
    SilentAudio speaker_;
    JniJava java_{*s_machine};
    Director director_;
    GameApplication application_;
};

/// Made on first use, so that at exit it is destroyed before the singletons that its teardown visits.
std::optional<RunningGame>& game() {
    static std::optional<RunningGame> owner;
    return owner;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    s_machine = machine;
    std::fputs("D/main: Tresk is loaded\n", stderr);
    return JNI_VERSION_1_6;
}

/// Replaces a game that is running. Answers null, or why the game cannot start.
JNIEXPORT jstring JNICALL Java_com_torvani_tresk_Engine_start(JNIEnv* env, jclass, jstring resourceDir, jstring dataDir,
                                                              jint width, jint height) {
    game().reset();
    if (width <= 0 || height <= 0) return toJava(*env, "the screen has no size");
    const std::string folder = fromJava(*env, dataDir);
    KeyValueStore::Opened saved = KeyValueStore::open(folder);
    if (!saved.store) return toJava(*env, saved.error);

    const Size frame{static_cast<float>(width), static_cast<float>(height)};
    game().emplace(std::move(saved.store), fromJava(*env, resourceDir), folder, frame);
    game()->application().applicationDidFinishLaunching();
    return nullptr;
}

JNIEXPORT void JNICALL Java_com_torvani_tresk_Engine_frame(JNIEnv*, jclass, jfloat seconds) {
    if (game()) director().step(seconds);
}

JNIEXPORT void JNICALL Java_com_torvani_tresk_Engine_enterBackground(JNIEnv*, jclass) {
    if (game()) game()->application().applicationDidEnterBackground();
}

JNIEXPORT void JNICALL Java_com_torvani_tresk_Engine_enterForeground(JNIEnv*, jclass) {
    if (game()) game()->application().applicationWillEnterForeground();
}

JNIEXPORT void JNICALL Java_com_torvani_tresk_Engine_stop(JNIEnv*, jclass) {
    game().reset();
}
}

}  // namespace tresk::jni

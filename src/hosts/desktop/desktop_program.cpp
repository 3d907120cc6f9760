/*
 * Runs the game from opening the saved data to the last commit. play() opens the store and then
 * the window, and run() builds the sound, the Java side and the director, launches the application
 * and gives control to the frame loop. Things end in the reverse order: scenes and application,
 * then the director, then what it was built on. The store outlives them all, which lets play()
 * commit once run() has returned.
 */
#include "hosts/desktop/desktop_program.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "app/game_application.h"
#include "engine/audio/deferred_audio.h"
#include "engine/director.h"
#include "engine/scene/scheduler.h"
#include "engine/storage/files.h"
#include "engine/storage/key_value_store.h"
#include "hosts/desktop/desktop_java.h"
#include "hosts/desktop/look.h"
#include "hosts/desktop/os.h"
#include "hosts/desktop/toast.h"

namespace tresk {
namespace {

constexpr float kNarrowestShape = 4.f / 3;
constexpr float kWidestShape = 8.f / 3;
/// The sound card is opened while the splash stands still, well before the music starts.
constexpr float kSecondsBeforeSound = 0.8f;

void showUrl(Window& window, const std::string& url) {
    if (os::showInBrowser(url)) return;
    const std::string copied = look::say(" Địa chỉ đã được chép vào bộ nhớ tạm.", " The address is on the clipboard.");
    // The copy is tried only after the browser has failed, and the notice speaks of the clipboard
    // only if the copy worked.
    showToast(look::say("Không mở được trình duyệt.", "No browser could be started.") +
              (window.copyToClipboard(url) ? copied : ""));
}

/// In both languages, since the player's choice was in the store.
void tellOfDamagedStore(const std::filesystem::path& setAside) {
    // The full path goes into this report, while the notice on the screen has room for the file
    // name only.
    fail(kProgramName, "the saved game was damaged and has been set aside as " + setAside.string());
    showToast(
        fmt::format("Bản lưu bị hỏng và đã được cất thành {0}. Trò chơi bắt đầu lại từ đầu.\n"
                    "The saved game was damaged and is kept as {0}. The game starts afresh.",
                    setAside.filename().string()));
}

void tellOfFailedCommit(const std::string& problem) {
    fail(kProgramName, "cannot save the game: " + problem);
    showToast(look::say("Không lưu được trò chơi. Ổ đĩa có bị đầy không? Trò chơi sẽ tự thử lại.",
                        "The game could not be saved. Is the disk full? It will keep trying."));
}

/// False when the application does not launch.
bool run(std::unique_ptr<Application> application, Window& window, const KeyValueStore::Opened& saved,
         const Options& options, const FrameLoop& loop) {
    // Locals are destroyed in reverse, so the speaker and the Java side must be declared before
    // the director that uses them. The speaker starts without a device; the scheduled call below
    // opens it.
    DeferredAudio speaker(openAudioDevice);
    DesktopJava javaSide({
        .isOnline = os::isOnline,
        .copyToClipboard = [&](const std::string& text) { return window.copyToClipboard(text); },
        .locale = os::findLocale(),
        .remoteConfig = options.remoteConfig,
        .demoServices = options.demoServices,
    });
    Director engine({
        .renderer = window.getRenderer(),
        .audio = speaker,
        .store = *saved.store,
        .java = javaSide,
        .wallClock = readSystemClock,
        .showUrl = [&](const std::string& url) { showUrl(window, url); },
        .resourceDir = os::findResourceDir(),
        .dataDir = options.dataDir,
        .frameSize = fitFrame(window.getPixelSize()),
        .seed = std::random_device()(),
    });
    if (const auto icon = Image::decode(files().require("icon.png").value_or(""))) window.setIcon(*icon);

    const bool launched = application->applicationDidFinishLaunching();
    if (launched) {
        if (saved.setAside) tellOfDamagedStore(*saved.setAside);
        saved.store->setErrorHandler(tellOfFailedCommit);
        scheduler().schedule(&speaker, {}, {.repeats = 0, .delay = kSecondsBeforeSound},
                             [&](float) { speaker.open(); });
        loop(window, *application);
        // The loop is over, so a notice would no longer be seen. A later failure shows in the
        // result of the commit in play().
        saved.store->setErrorHandler(nullptr);
    }
    // Scenes and application must go while the director still stands. Left alone, `application`
    // would outlive it, since a parameter is destroyed after the function's locals.
    engine.removeScenes();
    application.reset();
    return launched;
}

}  // namespace

// Keeps the height and holds the width between 4:3 and 8:3 of it. A screen of 3000 by 900 gives
// 2400 by 900; one of 1000 by 900 gives 1200 by 900, a frame wider than the screen.
Size fitFrame(Size screen) {
    return {std::clamp(screen.width, screen.height * kNarrowestShape, screen.height * kWidestShape), screen.height};
}

int play(const Options& options, bool fullscreen, const FrameLoop& loop) {
    // The store comes first, so that a second copy is turned away before it shows a window.
    const KeyValueStore::Opened saved = KeyValueStore::open(options.dataDir);
    if (!saved.store) return fail(kProgramName, saved.error);

    auto application = std::make_unique<GameApplication>();
    // The application is made before the window because it supplies the attributes of the GL
    // context.
    const auto [window, error] = Window::open({.title = "Tresk",
                                               .size = options.size,
                                               .fullscreen = fullscreen,
                                               .attributes = application->initGLContextAttrs()});
    // The notice about a damaged save is shown inside run(), which is not reached here, so the
    // error has to mention it.
    if (!window) return fail(kProgramName, error + (saved.setAside ? "; a damaged saved game was set aside" : ""));
    if (!run(std::move(application), *window, saved, options, loop))
        return fail(kProgramName, "the game could not start");
    // Scenes and application are gone by now, so what they stored while closing is included. A
    // failed write turns a normal end into a failing exit code.
    return saved.store->commit() ? EXIT_SUCCESS : fail(kProgramName, "the latest progress could not be saved");
}

}  // namespace tresk

/*
 * Measures the engine's frame cost, its file calls, the idle frame loop and the start of a whole
 * process, and hands the results to report(). The frame benchmarks step and draw by hand on a
 * BareEngine or a Driver. The loop benchmark enters the real loop through play(), and the start
 * benchmark spawns this same program and waits for it to end with status 0.
 */
#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <thread>

#include "bare_engine.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/ui/text.h"
#include "figures.h"
#include "hosts/desktop/desktop_program.h"
#include "start_up.h"
#include "tools/drive/driver.h"
#include "tools/drive/temp_dir.h"

namespace tresk::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.f / 60;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

Scene& runEmptyScene() {
    director().setDesignResolution({960, 640});
    director().runScene(create<Scene>());
    return *director().getRunningScene();
}

void stepAndDraw() {
    director().step(kFrame);
    director().draw();
}

// SDL reads the driver's name when its video starts, so the variable has to be set before play().
int playOffScreen(const std::filesystem::path& dataDir, const FrameLoop& loop) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return play({.dataDir = dataDir}, false, loop);
}

void moveSprites(benchmark::State& state) {
    const BareEngine engine;
    spriteFrames().addSheet("plist/SpriteSheetCard.plist");
    Scene& scene = runEmptyScene();
    for (int index = 0; index < 1000; ++index) {
        Sprite* card =
            scene.addChild(create<Sprite>(index % 2 ? "plist/ImageCard/a_clubs.png" : "plist/ImageCard/a_hearts.png"));
        card->setPosition({static_cast<float>(index), static_cast<float>(index % 500)});
        // The two moves cancel out, so after 1.4 seconds a card is back where it started and the
        // scene does not drift, however many frames run.
        card->run(repeatForever(sequence(moveBy(0.7f, {90, 60}), moveBy(0.7f, {-90, -60}))));
    }
    Timings frames;
    for (auto _ : state) frames.measure(stepAndDraw);
    report("1,000 moving sprites, a frame", frames.mean(), Unit::Milliseconds, 0.5);
    report("1,000 moving sprites, draw calls", director().getDrawCalls(), Unit::Count, 1);
}
BENCHMARK(moveSprites)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void changeLabel(benchmark::State& state) {
    const BareEngine engine;
    Text* label = runEmptyScene().addChild(create<Text>(FontStyle{.size = 28, .outline = 2}));
    // 20,000 steps of 12,347 add 246,940,000, so the number stays at twelve digits and each frame
    // lays out a text of the same length.
    long long gold = 999'000'000'000;
    Timings frames;
    for (auto _ : state) {
        frames.measure([&] {
            label->setText(std::to_string(gold += 12'347));
            stepAndDraw();
        });
    }
    report("an outlined label that changes every frame", frames.mean(), Unit::Microseconds);
}
BENCHMARK(changeLabel)->Iterations(20'000)->Unit(benchmark::kMicrosecond);

/// The thread's calls of read() and write(), and their relatives, so far.
double countFileCalls() {
    std::ifstream counters("/proc/thread-self/io");
    double calls = 0;
    std::string name;
    for (double value = 0; counters >> name >> value;) calls += name == "syscr:" || name == "syscw:" ? value : 0;
    return calls;
}

void runQuietFrames(benchmark::State& state) {
    const TempDir dataDir;
    Driver game({.desktop = {.dataDir = dataDir.path()}, .serverOnly = true});
    game.wait(1);
    // Counting reads a file itself, and two counts in a row show what one costs: with 10, then 12,
    // a count of 14 after the frames gives 14 - 12 - 2 = 0.
    const double first = countFileCalls();
    const double before = countFileCalls();
    for (auto _ : state) stepAndDraw();
    const double costOfCounting = before - first;
    report("disk accesses in 600 frames without store writes", countFileCalls() - before - costOfCounting, Unit::Count,
           0);
}
BENCHMARK(runQuietFrames)->Iterations(600)->Unit(benchmark::kMicrosecond);

/// Runs the real loop over an empty scene for a second, and gives the frames that it ran.
int runLoopForASecond(Window& window, Application& application, const std::string& figure) {
    // The splash's pictures go on loading in the background, and this one is answered after them.
    bool hasLoaded = false;
    textures().loadAsync("background/lobby.jpg", [&](Texture*) { hasLoaded = true; });
    Scene& scene = runEmptyScene();
    // Waiting for the callback also keeps its reference to the local hasLoaded valid.
    while (!hasLoaded) {
        stepAndDraw();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    int frames = 0;
    // Scheduled only now, so the frames stepped while loading are not counted.
    scene.schedule("count", {}, [&](float) { ++frames; });
    // runFrameLoop() holds this thread until the quit event, so another thread has to send it. The
    // jthread joins itself on return.
    const std::jthread closer([] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    // Processor time of this thread alone: the wall clock would show about a second however little
    // the loop did.
    const double before = threadSeconds();
    runFrameLoop(window, application);
    report(figure, threadSeconds() - before, Unit::Milliseconds, 250);
    return frames;
}

void idleInWindow(benchmark::State& state) {
    const TempDir dataDir;
    for (auto _ : state) {
        playOffScreen(dataDir.path(), [](Window& window, Application& application) {
            const int frames = runLoopForASecond(window, application, "the loop's processor time in an idle second");
            report("frames in an idle second", frames, Unit::Count, 62);
        });
        playOffScreen(dataDir.path(), [](Window& window, Application& application) {
            SDL_Event minimise{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
            // Events already waiting are polled first, so the minimise event comes after them.
            window.pollEvents();
            SDL_PushEvent(&minimise);
            const int frames =
                runLoopForASecond(window, application, "the loop's processor time in a minimised second");
            report("frames in a minimised second", frames, Unit::Count, 0);
        });
    }
}
BENCHMARK(idleInWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

void startProcess(benchmark::State& state) {
    Timings starts;
    for (auto _ : state) {
        // A new folder for each start, so that no start finds what an earlier one saved.
        const TempDir dataDir;
        std::array<std::string, 3> words{"/proc/self/exe", std::string(kFirstFrameOption), dataDir.path()};
        const std::array<char*, 4> arguments{words[0].data(), words[1].data(), words[2].data(), nullptr};
        const Clock::time_point start = Clock::now();
        pid_t child = 0;
        // The -1 stays when the spawn fails, so one check below covers that and a child that ended
        // badly.
        int status = -1;
        if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0) {
            waitpid(child, &status, 0);
        }
        if (status != 0) return state.SkipWithError("the game did not start");
        // Wall time, since threadSeconds() would leave out the child's work.
        starts.add(secondsSince(start));
    }
    report("process start to the splash's first frame, median", starts.percentile(50), Unit::Milliseconds, 300);
}
BENCHMARK(startProcess)->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace

int showFirstFrame(const std::filesystem::path& dataDir) {
    return playOffScreen(dataDir, [](Window& window, Application&) {
        stepAndDraw();
        window.capture();
        // _exit() skips destructors and exit handlers, so a waiting parent does not also time an
        // orderly shutdown.
        _exit(director().getRunningScene() ? EXIT_SUCCESS : EXIT_FAILURE);
    });
}

}  // namespace tresk::bench

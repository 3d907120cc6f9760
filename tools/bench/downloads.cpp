#include <fmt/format.h>

#include <chrono>
#include <random>
#include <thread>

#include "app/teardown.h"
#include "client/avatar.h"
#include "client/resources_manager.h"
#include "engine/audio/audio_device.h"
#include "engine/director.h"
#include "engine/platform/java.h"
#include "engine/platform/window.h"
#include "engine/render/image.h"
#include "engine/render/sprite_frame.h"
#include "engine/storage/files.h"
#include "engine/storage/key_value_store.h"
#include "figures.h"
#include "hosts/desktop/os.h"
#include "tools/drive/loopback_server.h"
#include "tools/drive/temp_dir.h"

namespace tresk::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPictures = 8;
constexpr int kSide = 2048;
constexpr float kFrame = 1.f / 60;
constexpr int kOrdinaryFrames = 120;
constexpr int kWarmUpFrames = 10;
/// Longer than eight pictures take to decode and save one after another on a busy machine.
constexpr std::chrono::seconds kLongestWait{60};
constexpr Size kAvatarSize{100, 100};

/// A picture that packs about as well as a photograph: a smooth pattern under some noise.
std::string makePicture(const std::filesystem::path& file, unsigned seed) {
    std::minstd_rand random(seed);
    Image image{kSide, kSide, std::vector<std::uint8_t>(std::size_t{kSide} * kSide * Image::kChannels)};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            std::uint8_t* pixel = &image.pixels[(std::size_t(y) * kSide + x) * Image::kChannels];
            const auto noise = static_cast<int>(random() % 16);
            pixel[0] = static_cast<std::uint8_t>((x / 8 + noise + static_cast<int>(seed) * 30) % 256);
            pixel[1] = static_cast<std::uint8_t>((y / 8 + noise) % 256);
            pixel[2] = static_cast<std::uint8_t>(((x + y) / 16 + noise) % 256);
            pixel[3] = 255;
        }
    }
    image.savePng(file);
    return *readWholeFile(file);
}

/// The game's engine on an off-screen surface, decoding on threads as the game does, over an empty data folder.
class ThreadedEngine {
public:
    explicit ThreadedEngine(Window& window)
        : director_({
              .renderer = window.getRenderer(),
              .audio = audio_,
              .store = store_,
              .java = java_,
              .wallClock = readSystemClock,
              .resourceDir = os::findResourceDir(),
              .dataDir = dataDir_.path(),
              .frameSize = window.getPixelSize(),
              .seed = 1,
              .loadOnThread = true,
          }) {
        files().addSearchPath("data");
        for (const char* sheet : ResourcesManager::kSpriteSheets) spriteFrames().addSheet(sheet);
        director_.setDesignResolution({960, 640});
        director_.runScene(create<Scene>());
    }
    ~ThreadedEngine() {
        director_.removeScenes();
        Instance::destroyInstance();
    }

private:
    struct NoJava : JavaVm {
        JavaValue callStatic(const JavaCall& call) override { return call.fallback; }
    };

    TempDir dataDir_;
    SilentAudio audio_;
    KeyValueStore store_;
    NoJava java_;
    Director director_;
};

/// Runs frames at 60 a second, leaving the rest of each to the other threads, and times the engine thread's part.
class FrameClock {
public:
    explicit FrameClock(Window& window) : window_(window) {}

    void frame(Timings& timings) {
        const Clock::time_point start = Clock::now();
        timings.measure([&] {
            director().step(kFrame);
            director().draw();
            window_.present();
        });
        next_ =
            std::max(next_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kFrame)), start);
        std::this_thread::sleep_until(next_);
    }

private:
    Window& window_;
    Clock::time_point next_ = Clock::now();
};

/// Eight avatars on a background. Their 2048 x 2048 pictures come from a server on this machine, each new to the
/// caches, while the frames go on; then the same scene runs as it always looks.
void receivePictures(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const Window::Opened opened = Window::open({.size = {1280, 720}, .offscreen = true});
    if (!opened.window) return state.SkipWithError(opened.error.c_str());
    Window& window = *opened.window;

    LoopbackServer server;
    Timings decoding;
    {
        const TempDir scratch;
        for (int index = 0; index < kPictures; ++index) {
            const std::string picture = makePicture(scratch.path() / "made.png", index);
            decoding.measure([&] { benchmark::DoNotOptimize(Image::decode(picture)); });
            server.serve(fmt::format("/{}.png", index), picture);
        }
    }

    Timings arriving, ordinary;
    for (auto _ : state) {
        const ThreadedEngine engine(window);
        Scene& scene = *director().getRunningScene();
        scene.addChild(create<Sprite>("background/lobby.jpg"))->setPosition(director().getWinSize().center());
        std::vector<Avatar*> avatars;
        for (int index = 0; index < kPictures; ++index) {
            Avatar* avatar = scene.addChild(create<Avatar>());
            avatar->setPosition({120.f + 100.f * static_cast<float>(index), 320});
            avatar->setFrameUrl(fmt::format("BotAvatar/{}.png", 1 + index), kAvatarSize);
            avatars.push_back(avatar);
        }
        FrameClock clock(window);
        Timings warmUp;
        for (int frame = 0; frame < kWarmUpFrames; ++frame) clock.frame(warmUp);

        for (int index = 0; index < kPictures; ++index) {
            avatars[index]->setFrameUrl(server.url(fmt::format("/{}.png", index)), kAvatarSize);
        }
        const auto hasArrived = [](const Avatar* avatar) {
            const SpriteFrame* frame = avatar->getPicture().getFrame();
            return frame && frame->getPixels().size == Size{kSide, kSide};
        };
        for (const Clock::time_point start = Clock::now(); !std::ranges::all_of(avatars, hasArrived);) {
            if (Clock::now() - start > kLongestWait) {
                return state.SkipWithError("the pictures did not come");
            }
            clock.frame(arriving);
        }
        for (int frame = 0; frame < kOrdinaryFrames; ++frame) clock.frame(ordinary);
    }
    // What is left on the engine thread is the upload, which a software renderer does on the processor.
    report("a frame while eight 2048 x 2048 pictures arrive, worst", arriving.worst(), Unit::Milliseconds, 50);
    report("decoding one of those pictures, in the background, mean", decoding.mean(), Unit::Milliseconds);
    report("an ordinary frame of that scene, worst", ordinary.worst(), Unit::Milliseconds);
    report("an ordinary frame of that scene, median", ordinary.percentile(50), Unit::Milliseconds);
}
BENCHMARK(receivePictures)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tresk::bench

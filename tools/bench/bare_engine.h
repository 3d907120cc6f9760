/*
 * Builds a Director whose clock stands at 0, whose seed is 1 and which does not load on a thread,
 * so that repeated runs of a benchmark meet the same conditions.
 */
#pragma once

#include "app/teardown.h"
#include "engine/audio/audio_device.h"
#include "engine/director.h"
#include "engine/platform/java.h"
#include "engine/render/null_renderer.h"
#include "engine/storage/files.h"
#include "engine/storage/key_value_store.h"
#include "hosts/desktop/os.h"

namespace tresk::bench {

/// The engine with the game's data files, and without window, sound, disk or Java side. One exists at a time.
class BareEngine {
public:
    explicit BareEngine(const std::filesystem::path& resourceDir = os::findResourceDir())
        : director_({
              .renderer = renderer_,
              .audio = audio_,
              .store = store_,
              .java = java_,
              .wallClock = [] { return 0.0; },
              .resourceDir = resourceDir,
              .frameSize = {1280, 720},
              .seed = 1,
              .loadOnThread = false,
          }) {
        engine::files().addSearchPath("data");
    }
    // The body runs before the members go, so the singletons are destroyed while the director and
    // its services still exist.
    ~BareEngine() { Instance::destroyInstance(); }

private:
    struct NoJava : engine::JavaVm {
        engine::JavaValue callStatic(const engine::JavaCall& call) override { return call.fallback; }
    };

    engine::NullRenderer renderer_;
    engine::SilentAudio audio_;
    engine::KeyValueStore store_;
    NoJava java_;
    // Declared last, so that it is built after the services handed to it and destroyed before
    // them.
    engine::Director director_;
};

}  // namespace tresk::bench

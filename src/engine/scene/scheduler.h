#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Receives the seconds since its last run.
using TickFunction = std::function<void(float)>;

struct Timing {
    static constexpr int kForever = -1;

    /// Seconds between runs; 0 is every frame.
    float interval = 0;
    /// Runs after the first one.
    int repeats = kForever;
    /// Seconds before the first run, when that is not one interval.
    std::optional<float> delay;
};

/// Per-frame updates and timers. An owner is any address; it is only compared, and must unschedule before it dies.
/// Whatever is scheduled during a frame starts counting with the next one.
class Scheduler {
public:
    using Owner = const void*;

    /// Lower priorities run first. Replaces the owner's earlier update.
    void scheduleUpdate(Owner owner, int priority, TickFunction function);
    /// Replaces the owner's timer of the same key. Timers with an empty key replace nothing.
    void schedule(Owner owner, std::string key, Timing timing, TickFunction function);
    void unschedule(Owner owner, std::string_view key);
    void unscheduleAll(Owner owner);
    /// Holds or releases everything that the owner has scheduled so far.
    void setPaused(Owner owner, bool paused);

    /// The one call that other threads may make: the function runs on the engine thread, late in the next frame.
    void runOnEngineThread(std::function<void()> function);

    /// Notes what exists at the start of a frame.
    void beginFrame();
    /// Updates, then timers, then handed-over functions.
    void tick(float seconds);

private:
    struct Entry;
    using Entries = std::vector<std::shared_ptr<Entry>>;

    Entries updates_;
    Entries timers_;
    std::mutex handOverMutex_;
    std::vector<std::function<void()>> handedOver_;
};

Scheduler& scheduler();

}  // namespace engine

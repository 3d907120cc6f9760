/*
 * Runs per-frame updates, timers and functions handed over by other threads, all from tick().
 * Entries are shared pointers: removal only marks them, tick() walks copies of the lists, and
 * marked entries leave at its end. beginFrame() must come before tick(), because a timer counts
 * only once it has been noted there. The mutex guards the handed-over functions alone; everything
 * else belongs to the engine thread.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

namespace engine {

struct Scheduler::Entry {
    Owner owner;
    TickFunction function;
    int priority = 0;
    std::string key;
    Timing timing;
    double elapsed = 0;
    bool counting = false;
    bool paused = false;
    bool removed = false;

    bool isActive() const { return !paused && !removed; }

    // Runs the timer once for each wait that has passed and keeps the rest: an interval of 0.1 and
    // a frame of 0.25 seconds give two runs and leave 0.05. The function may pause or remove its
    // own entry, so the loop checks that again before each run.
    void count(float seconds) {
        // Lets a sum of frame times that falls just short of the wait through rounding still
        // count.
        constexpr double kRounding = 1e-6;
        elapsed += seconds;
        while (isActive()) {
            const float wait = timing.delay.value_or(timing.interval);
            if (elapsed + kRounding < wait) return;
            const bool everyFrame = wait <= 0;
            elapsed = everyFrame ? 0 : elapsed - wait;
            timing.delay.reset();
            // With `repeats` at 2, the values 2 and 1 let the timer go on and 0 marks it, which
            // makes three runs.
            if (timing.repeats != Timing::kForever) removed = timing.repeats-- <= 0;
            function(everyFrame ? seconds : wait);
            // Without an interval the next wait would be zero, and the loop would never end.
            if (everyFrame || timing.interval <= 0) return;
        }
    }
};

namespace {

/// Entries are only marked here, since one of them may be running; tick() takes them out.
void remove(const auto& entries, auto matches) {
    for (const auto& entry : entries) {
        if (matches(*entry)) entry->removed = true;
    }
}

}  // namespace

void Scheduler::scheduleUpdate(Owner owner, int priority, TickFunction function) {
    remove(updates_, [=](const Entry& entry) { return entry.owner == owner; });
    // Keeps the list sorted; equal priorities run in the order in which they were scheduled.
    const auto place = std::ranges::upper_bound(updates_, priority, {}, &Entry::priority);
    updates_.insert(place, std::make_shared<Entry>(Entry{owner, std::move(function), priority}));
}

void Scheduler::schedule(Owner owner, std::string key, Timing timing, TickFunction function) {
    // Must precede the insertion, or it would mark the new timer as well. An empty key is left out
    // because it would match all the owner's unnamed timers.
    if (!key.empty()) unschedule(owner, key);
    timers_.push_back(std::make_shared<Entry>(Entry{owner, std::move(function), 0, std::move(key), timing}));
}

void Scheduler::unschedule(Owner owner, std::string_view key) {
    remove(timers_, [=](const Entry& entry) { return entry.owner == owner && entry.key == key; });
}

void Scheduler::unscheduleAll(Owner owner) {
    const auto owned = [=](const Entry& entry) { return entry.owner == owner; };
    remove(updates_, owned);
    remove(timers_, owned);
}

void Scheduler::setPaused(Owner owner, bool paused) {
    for (const Entries* entries : {&updates_, &timers_}) {
        for (const auto& entry : *entries) {
            if (entry->owner == owner) entry->paused = paused;
        }
    }
}

void Scheduler::runOnEngineThread(std::function<void()> function) {
    const std::lock_guard lock(handOverMutex_);
    handedOver_.push_back(std::move(function));
}

void Scheduler::beginFrame() {
    for (const auto& timer : timers_) timer->counting = true;
}

void Scheduler::tick(float seconds) {
    // The copies keep the entries alive and the walk steady while the functions schedule and unschedule.
    const Entries updates = updates_;
    for (const auto& update : updates) {
        if (update->isActive()) update->function(seconds);
    }
    const Entries timers = timers_;
    for (const auto& timer : timers) {
        if (timer->counting && timer->isActive()) timer->count(seconds);
    }

    std::vector<std::function<void()>> handedOver;
    {
        // The functions run after the lock is released, so one of them may hand over another,
        // which then waits for the next tick.
        const std::lock_guard lock(handOverMutex_);
        handedOver.swap(handedOver_);
    }
    for (const auto& function : handedOver) function();

    // Freeing an entry can free a node, which unschedules itself: the lists must be whole by then.
    Entries spent;
    for (Entries* entries : {&updates_, &timers_}) {
        std::erase_if(*entries, [&](const auto& entry) {
            if (entry->removed) spent.push_back(entry);
            return entry->removed;
        });
    }
}

}  // namespace engine

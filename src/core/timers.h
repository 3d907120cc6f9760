/*
 * Registers callbacks with the engine's scheduler under this object's address, which lets the
 * destructor cancel them all in one call.
 */
#pragma once

#include <string>
#include <string_view>

#include "bridge/prelude.h"
#include "engine/director.h"
#include "engine/scene/scheduler.h"

namespace tresk {

/// The timers of an object outside the scene graph. They end with it.
class Timers {
public:
    Timers() = default;
    // A copy would have another address, and so could not cancel the timers registered under the
    // first.
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers() {
        // The owner may outlast the director, and then the scheduler is not asked for.
        if (Director::exists()) scheduler().unscheduleAll(this);
    }

    void schedule(std::string key, Timing timing, TickFunction function) {
        scheduler().schedule(this, std::move(key), timing, std::move(function));
    }
    void scheduleUpdate(int priority, TickFunction function) {
        scheduler().scheduleUpdate(this, priority, std::move(function));
    }
    void unschedule(std::string_view key) { scheduler().unschedule(this, key); }
};

}  // namespace tresk

#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/scene/scheduler.h"

namespace engine {

/// Callbacks that wait for another thread's result. They stay on the engine thread, since they may own counted
/// objects, and those still waiting when this object goes are dropped.
template <class Result>
class PendingCalls {
public:
    using Callback = std::function<void(Result)>;

    /// Returns the function, for any thread, that has `callback` run with a result on the engine thread.
    Callback add(Callback callback) {
        const unsigned id = nextId_++;
        (*waiting_)[id] = std::move(callback);
        return [id, waiting = std::weak_ptr(waiting_), handOver = &scheduler()](Result result) {
            handOver->runOnEngineThread([id, waiting, result = std::move(result)]() mutable {
                if (const auto callbacks = waiting.lock()) callbacks->extract(id).mapped()(std::move(result));
            });
        };
    }

private:
    std::shared_ptr<std::map<unsigned, Callback>> waiting_ = std::make_shared<std::map<unsigned, Callback>>();
    unsigned nextId_ = 0;
};

}  // namespace engine

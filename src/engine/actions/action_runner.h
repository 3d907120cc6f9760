#pragma once

#include <memory>
#include <vector>

#include "engine/actions/action_run.h"
#include "engine/actions/actions.h"

namespace engine {

/// An action that a node has been told to run. The node sets `stopped` before it dies.
struct RunningAction {
    Node* target;
    Action action;
    int tag;
    std::unique_ptr<ActionRun> run;
    bool stopped = false;
};

/// Advances the actions of all nodes, in the order in which they were started.
class ActionRunner {
public:
    void add(std::shared_ptr<RunningAction> action) { actions_.push_back(std::move(action)); }
    void step(float seconds);
    /// Frees what the stopped actions hold.
    void sweep();
    void stopAll();

private:
    std::vector<std::shared_ptr<RunningAction>> actions_;
};

ActionRunner& actionRunner();

}  // namespace engine

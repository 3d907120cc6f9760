#include "engine/actions/action_runner.h"

#include "engine/scene/node.h"

namespace engine {

void ActionRunner::step(float seconds) {
    // Actions that a callback starts are appended, and wait for the next step.
    const std::size_t count = actions_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RunningAction& action = *actions_[i];
        if (action.stopped || !action.target->isRunning()) continue;
        if (!action.run) action.run = action.action.start(*action.target);
        if (action.run->advance(seconds, action.stopped)) action.stopped = true;
    }
}

void ActionRunner::sweep() {
    // Freeing a callback can free a node, whose destructor may start or stop actions: the list must be whole by then.
    std::vector<std::pair<Action, std::unique_ptr<ActionRun>>> spent;
    std::erase_if(actions_, [&](const std::shared_ptr<RunningAction>& action) {
        if (action->stopped) spent.emplace_back(std::move(action->action), std::move(action->run));
        return action->stopped;
    });
}

void ActionRunner::stopAll() {
    for (const auto& action : actions_) action->stopped = true;
    sweep();
}

}  // namespace engine

/*
 * Builds actions out of other actions, played one after another, in rounds or side by side. An
 * Action is only a recipe: each start() makes a fresh run with its own progress, so that one
 * Action can play on many nodes at once. A run that is still busy answers nullopt. A finished one
 * answers the seconds it did not need, which a sequence hands to its next step within the same
 * frame.
 */
#include <algorithm>
#include <limits>

#include "engine/actions/action_run.h"
#include "engine/actions/actions.h"

namespace engine {
namespace {

using Actions = std::shared_ptr<const std::vector<Action>>;

constexpr int kEndless = -1;

/// Plays its steps in order, a number of rounds. Time that one step leaves over goes to the next.
class SequenceRun final : public ActionRun {
public:
    SequenceRun(Node& target, Actions steps, int rounds) : target_(target), steps_(std::move(steps)), rounds_(rounds) {}

    std::optional<double> advance(double seconds, const bool& stopped) override {
        while (rounds_ != 0 && !stopped) {
            // Infinity marks a round resumed from an earlier frame, which the test below must not
            // take for an instant one. An endless round of 0.01 s given 0.025 s leaves 0.015, then
            // 0.005, then waits; one made of calls leaves the full 0.025 and ends the loop.
            const double atRoundStart = next_ == 0 && !current_ ? seconds : std::numeric_limits<double>::infinity();
            const std::optional<double> leftOver = finishRound(seconds, stopped);
            if (!leftOver) return std::nullopt;
            seconds = *leftOver;
            if (rounds_ != kEndless) {
                --rounds_;
            } else if (seconds >= atRoundStart) {
                return std::nullopt;  // An endless round that takes no time plays once a frame.
            }
        }
        return seconds;
    }

    void bend(const Curve& curve) override { curve_ = curve; }

private:
    std::optional<double> finishRound(double seconds, const bool& stopped) {
        for (; next_ < steps_->size(); ++next_) {
            if (!current_) {
                // Started only when its turn comes, so a step reads the node as the step before
                // left it. The curve bends each step by itself, not the sequence as a whole.
                current_ = (*steps_)[next_].start(target_);
                if (curve_) current_->bend(curve_);
            }
            const std::optional<double> leftOver = current_->advance(seconds, stopped);
            // A callback in the step may have stopped this action, and then no later step may
            // start.
            if (!leftOver || stopped) return std::nullopt;
            seconds = *leftOver;
            current_.reset();
        }
        next_ = 0;
        return seconds;
    }

    Node& target_;
    Actions steps_;
    int rounds_;
    std::size_t next_ = 0;
    std::unique_ptr<ActionRun> current_;
    Curve curve_;
};

// Starts all its parts at once and lasts as long as the longest.
class SpawnRun final : public ActionRun {
public:
    SpawnRun(Node& target, const std::vector<Action>& parts) {
        for (const Action& part : parts) parts_.push_back(part.start(target));
    }

    std::optional<double> advance(double seconds, const bool& stopped) override {
        double leftOver = seconds;
        for (auto& part : parts_) {
            if (stopped) return std::nullopt;
            if (const std::optional<double> unused = part->advance(seconds, stopped)) {
                // The smallest rest belongs to the part that ended last: parts of 0.1 s and 0.3 s
                // given 0.5 s leave 0.4 and 0.2, so 0.2 is passed on.
                leftOver = std::min(leftOver, *unused);
                part.reset();
            }
        }
        std::erase(parts_, nullptr);
        return parts_.empty() ? std::optional(leftOver) : std::nullopt;
    }

    void bend(const Curve& curve) override {
        for (const auto& part : parts_) part->bend(curve);
    }

private:
    std::vector<std::unique_ptr<ActionRun>> parts_;
};

Action inRounds(std::vector<Action> steps, int rounds) {
    float round = 0;
    for (const Action& step : steps) round += step.duration();
    const float duration =
        rounds == kEndless ? std::numeric_limits<float>::infinity() : round * static_cast<float>(rounds);
    return {duration, [steps = std::make_shared<const std::vector<Action>>(std::move(steps)), rounds](Node& target) {
                return std::make_unique<SequenceRun>(target, steps, rounds);
            }};
}

}  // namespace

Action::Action(float duration, Starter starter)
    : duration_(duration), starter_(std::make_shared<const Starter>(std::move(starter))) {}

std::unique_ptr<ActionRun> Action::start(Node& target) const {
    return (*starter_)(target);
}

Action sequence(std::vector<Action> steps) {
    return inRounds(std::move(steps), 1);
}

Action repeat(Action action, int times) {
    // The clamp keeps a count of -1 from being read as kEndless.
    return inRounds({std::move(action)}, std::max(times, 0));
}

Action repeatForever(Action action) {
    return inRounds({std::move(action)}, kEndless);
}

Action spawn(std::vector<Action> parts) {
    float duration = 0;
    for (const Action& part : parts) duration = std::max(duration, part.duration());
    return {duration, [parts = std::move(parts)](Node& target) { return std::make_unique<SpawnRun>(target, parts); }};
}

}  // namespace engine

#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class ActionRun;
class Node;

/// Something that a node does over time. An action is a value: it can be copied, nested and run on many nodes.
class Action {
public:
    using Starter = std::function<std::unique_ptr<ActionRun>(Node&)>;

    Action(float duration, Starter starter);

    float duration() const { return duration_; }
    std::unique_ptr<ActionRun> start(Node& target) const;

private:
    float duration_;
    std::shared_ptr<const Starter> starter_;
};

// Combining

Action sequence(std::vector<Action> steps);
Action spawn(std::vector<Action> parts);
Action repeat(Action action, int times);
Action repeatForever(Action action);

template <std::same_as<Action>... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <std::same_as<Action>... More>
Action spawn(Action first, More... more) {
    return spawn(std::vector<Action>{std::move(first), std::move(more)...});
}

// Instant

Action call(std::function<void()> function);
Action show();
Action hide();
Action removeSelf();

// Over time. Each reads its starting value from the node at the moment it begins.

Action delay(float seconds);
/// Calls the function once a frame with the progress, from 0 to exactly 1.
Action tween(float seconds, std::function<void(Node&, float)> apply);
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
/// The control points and the end are positions in the node's parent.
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action jumpTo(float seconds, Vec2 position, float height, int jumps);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
/// Undone by scaleBy(seconds, 1 / factor).
Action scaleBy(float seconds, float factor);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// Takes the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action rotateYTo(float seconds, float degrees);
Action rotateYBy(float seconds, float degrees);
/// Shows the named frames on a sprite, one after another.
Action animate(std::vector<std::string> frames, float secondsPerFrame);

// Easing: bends the progress of an action over time, or of a spawn of such actions.

Action easeSineIn(Action action);
Action easeCubicIn(Action action);
Action easeCubicOut(Action action);
Action easeQuinticOut(Action action);
Action easeCircleOut(Action action);
Action easeExponentialOut(Action action);
Action easeExponentialInOut(Action action);
Action easeBackIn(Action action);
Action easeBackOut(Action action);
Action easeBackInOut(Action action);
Action easeBounceOut(Action action);
Action easeElasticOut(Action action, float period = 0.3f);

}  // namespace engine

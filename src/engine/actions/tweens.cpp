/*
 * Makes the actions that change a node over time, and the instant ones, which are tweens of no
 * length. timed() joins a length to a `begin` function, which runs when the action starts,
 * captures the starting values and returns a Pose. TweenRun then turns elapsed time into progress
 * and calls that Pose once per advance. The Pose holds the node by reference, so it must not be
 * called once the node is gone.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions/action_run.h"
#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

/// Shows one moment of an action, given its progress. Easing can push that below 0 or above 1.
using Pose = std::function<void(float)>;

class TweenRun final : public ActionRun {
public:
    TweenRun(float duration, Pose pose) : duration_(duration), pose_(std::move(pose)) {}

    std::optional<double> advance(double seconds, const bool&) override {
        // Six frames of 1/60 s must end a tenth of a second, whichever way the two were rounded.
        constexpr double kRounding = 1e-6;
        elapsed_ += seconds;
        // A length of 0 ends here on the first advance, so the division below never meets it.
        if (elapsed_ + kRounding >= duration_) {
            // The curve is skipped, so the action ends exactly on its goal whatever the curve
            // gives for 1.
            pose_(1);
            // At 0.11 s into a 0.1 s tween, 0.01 s is left over. The tolerance can let a tween end
            // slightly early, and max() keeps the rest from turning negative.
            return std::max(elapsed_ - duration_, 0.0);
        }
        const auto progress = static_cast<float>(elapsed_ / duration_);
        pose_(curve_ ? curve_(progress) : progress);
        return std::nullopt;
    }

    void bend(const Curve& curve) override { curve_ = curve; }

private:
    double duration_;
    double elapsed_ = 0;
    Pose pose_;
    Curve curve_;
};

/// `begin` looks at the node as the action starts, and returns the action's Pose.
template <class Begin>
Action timed(float seconds, Begin begin) {
    // The comparison is false for NaN as well as for negative lengths, so both become 0.
    const float duration = seconds > 0 ? seconds : 0;
    return {duration, [=](Node& node) { return std::make_unique<TweenRun>(duration, begin(node)); }};
}

// Gives exactly `to` at 1, and runs past either end when a curve overshoots.
Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

/// Moves along `path(start, progress)`. Whatever else moves the node meanwhile is added on.
template <class Path>
Action moveAlong(float seconds, Path path) {
    return timed(seconds, [=](Node& node) {
        return [=, &node, start = node.getPosition(), last = node.getPosition(), drift = Vec2{}](float t) mutable {
            // If the path put the node at x = 10 and it is now at 13, drift grows by 3 and a path
            // value of 20 becomes 23. Two moves can therefore run together, and moveTo() ends off
            // its target by whatever was added.
            drift += node.getPosition() - last;
            last = path(start, t) + drift;
            node.setPosition(last);
        };
    });
}

/// Takes a property from its value at the start to `goal(that value)`.
template <class Goal>
Action turn(float seconds, float (Node::*get)() const, void (Node::*set)(float), Goal goal) {
    // Unlike moveAlong(), this keeps no drift: each frame is computed from the first value, so
    // changes made by others meanwhile are overwritten.
    return timed(seconds, [=](Node& node) {
        const float from = (node.*get)();
        return [=, &node, to = goal(from)](float t) { (node.*set)(std::lerp(from, to, t)); };
    });
}

template <class Goal>
Action rescale(float seconds, Goal goal) {
    return timed(seconds, [=](Node& node) {
        const Vec2 from{node.getScaleX(), node.getScaleY()};
        return [=, &node, to = goal(from)](float t) {
            const Vec2 scale = lerp(from, to, t);
            node.setScale(scale.x, scale.y);
        };
    });
}

// remainder() gives a turn between -180 and 180. From 350 to 10 it gives 20, so the goal is 370:
// the same direction as 10, but not the same number.
auto shorterWayTo(float degrees) {
    return [=](float from) { return from + std::remainder(degrees - from, 360.f); };
}

auto furtherBy(float degrees) {
    return [=](float from) { return from + degrees; };
}

}  // namespace

Action tween(float seconds, std::function<void(Node&, float)> apply) {
    // Shared, so that a callback with state of its own keeps it from one round of a repeat to the next.
    return timed(seconds, [shared = std::make_shared<decltype(apply)>(std::move(apply))](Node& node) {
        return [shared, &node](float t) { (*shared)(node, t); };
    });
}

// The function runs once, on the first advance, because a tween of no length ends there. An empty
// function is allowed.
Action call(std::function<void()> function) {
    return tween(0, [function = std::move(function)](Node&, float) {
        if (function) function();
    });
}

Action show() {
    return tween(0, [](Node& node, float) { node.setVisible(true); });
}

Action hide() {
    return tween(0, [](Node& node, float) { node.setVisible(false); });
}

Action removeSelf() {
    return tween(0, [](Node& node, float) { node.removeFromParent(); });
}

// The Pose does nothing, but TweenRun still counts the time and passes on the rest.
Action delay(float seconds) {
    return timed(seconds, [](Node&) { return [](float) {}; });
}

Action moveTo(float seconds, Vec2 position) {
    return moveAlong(seconds, [=](Vec2 start, float t) { return lerp(start, position, t); });
}

Action moveBy(float seconds, Vec2 offset) {
    return moveAlong(seconds, [=](Vec2 start, float t) { return start + offset * t; });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return moveAlong(seconds, [=](Vec2 start, float t) {
        const float u = 1 - t;
        // The four weights add up to 1: halfway they are 1/8, 3/8, 3/8 and 1/8.
        return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
    });
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return moveAlong(seconds, [=](Vec2 start, float t) {
        // The progress within the current jump. With two jumps, t = 0.25 gives 0.5, where the
        // parabola below reaches the full height; t = 1 gives 0, so the node lands exactly on the
        // position.
        const float arc = std::fmod(t * static_cast<float>(jumps), 1.f);
        return lerp(start, position, t) + Vec2{0, 4 * height * arc * (1 - arc)};
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return rescale(seconds, [=](Vec2) { return Vec2{scaleX, scaleY}; });
}

Action scaleBy(float seconds, float factor) {
    return rescale(seconds, [=](Vec2 from) { return from * factor; });
}

Action fadeTo(float seconds, int opacity) {
    return timed(seconds, [=](Node& node) {
        return [&node, from = static_cast<float>(node.getOpacity()), to = static_cast<float>(opacity)](float t) {
            // Interpolates between the captured floats, not from the node's rounded value, so
            // rounding errors do not add up from frame to frame.
            node.setOpacity(static_cast<int>(std::lround(std::lerp(from, to, t))));
        };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action rotateTo(float seconds, float degrees) {
    return turn(seconds, &Node::getRotation, &Node::setRotation, shorterWayTo(degrees));
}

Action rotateBy(float seconds, float degrees) {
    return turn(seconds, &Node::getRotation, &Node::setRotation, furtherBy(degrees));
}

Action rotateYTo(float seconds, float degrees) {
    return turn(seconds, &Node::getRotationY, &Node::setRotationY, shorterWayTo(degrees));
}

Action rotateYBy(float seconds, float degrees) {
    return turn(seconds, &Node::getRotationY, &Node::setRotationY, furtherBy(degrees));
}

// Each picture is an instant step followed by a delay, so the last one also stays for its full
// time: four frames of 0.1 s take 0.4 s. A slow game frame skips pictures instead of stretching
// the animation, because the sequence carries leftover time on.
Action animate(std::vector<std::string> frames, float secondsPerFrame) {
    std::vector<Action> steps;
    for (std::string& frame : frames) {
        steps.push_back(tween(0, [frame = std::move(frame)](Node& node, float) {
            // On a node that is not a sprite nothing is shown, but the time still passes.
            if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setPicture(frame);
        }));
        steps.push_back(delay(secondsPerFrame));
    }
    return sequence(std::move(steps));
}

}  // namespace engine

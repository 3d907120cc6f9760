#include <cmath>
#include <numbers>

#include "engine/actions/action_run.h"
#include "engine/actions/actions.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// The pull that makes a "back" curve overshoot by a tenth.
constexpr float kOvershoot = 1.70158f;

Action ease(Action action, Curve curve) {
    const float duration = action.duration();
    return {duration, [action = std::move(action), curve = std::move(curve)](Node& target) {
                std::unique_ptr<ActionRun> run = action.start(target);
                run->bend(curve);
                return run;
            }};
}

// Every curve is written as its "in" form, which starts slowly; out() and inOut() derive the other two.

Curve out(auto in) {
    return [=](float t) { return 1 - in(1 - t); };
}

Curve inOut(auto in) {
    return [=](float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

float sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float cubic(float t) {
    return t * t * t;
}

float quintic(float t) {
    return t * t * t * t * t;
}

float circle(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float exponential(float t) {
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

auto back(float overshoot) {
    return [=](float t) { return t * t * ((overshoot + 1) * t - overshoot); };
}

auto elastic(float period) {
    return [=](float t) { return exponential(t) * std::cos((1 - t) * 2 * kPi / period); };
}

/// Parabolic arcs, each twice as wide and four times as high as the one before; the last is cut at its top.
float bounce(float t) {
    const float x = t * 2.75f;
    float start = 0;
    float halfWidth = 0.125f;
    while (halfWidth < 1 && x > start + 2 * halfWidth) {
        start += 2 * halfWidth;
        halfWidth *= 2;
    }
    const float fromTop = x - start - halfWidth;
    return halfWidth * halfWidth - fromTop * fromTop;
}

}  // namespace

Action easeSineIn(Action action) {
    return ease(std::move(action), sine);
}

Action easeCubicIn(Action action) {
    return ease(std::move(action), cubic);
}

Action easeCubicOut(Action action) {
    return ease(std::move(action), out(cubic));
}

Action easeQuinticOut(Action action) {
    return ease(std::move(action), out(quintic));
}

Action easeCircleOut(Action action) {
    return ease(std::move(action), out(circle));
}

Action easeExponentialOut(Action action) {
    return ease(std::move(action), out(exponential));
}

Action easeExponentialInOut(Action action) {
    return ease(std::move(action), inOut(exponential));
}

Action easeBackIn(Action action) {
    return ease(std::move(action), back(kOvershoot));
}

Action easeBackOut(Action action) {
    return ease(std::move(action), out(back(kOvershoot)));
}

Action easeBackInOut(Action action) {
    // Each half covers half the distance, and needs a stronger pull for the same overshoot.
    return ease(std::move(action), inOut(back(kOvershoot * 1.525f)));
}

Action easeBounceOut(Action action) {
    return ease(std::move(action), out(bounce));
}

Action easeElasticOut(Action action, float period) {
    return ease(std::move(action), out(elastic(period)));
}

}  // namespace engine

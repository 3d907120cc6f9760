/*
 * Builds the small scaling and turning motions that widgets share. The badge and press functions
 * run their motions on a node themselves and first stop the one before, while the last two return
 * endless actions that the caller has to run and stop.
 */
#include "client/widgets/feedback.h"

namespace tresk {
namespace {

constexpr float kBadgeScale = 0.8f;
constexpr float kPressedScale = 0.95f;
constexpr float kPressSeconds = 0.1f;
constexpr int kPressTag = 950;
constexpr float kTurnSeconds = 20;

}  // namespace

void showNoticeBadge(Node& owner, bool on, int bounces) {
    constexpr float kBounceSeconds = 1;
    constexpr float kDropSeconds = 0.1f;
    Node* badge = owner.find("ImageNotify");
    badge->stopAllActions();
    badge->setVisible(on);
    if (!on) return;
    // Each bounce springs to 0.8 and drops to 0.4, so a last step brings the badge back to 0.8.
    // Two bounces take 2 * 1.1 + 0.1 = 2.3 seconds.
    const Action bounce =
        sequence(easeElasticOut(scaleTo(kBounceSeconds, kBadgeScale)), scaleTo(kDropSeconds, kBadgeScale / 2));
    badge->run(sequence(repeat(bounce, bounces), scaleTo(kDropSeconds, kBadgeScale)));
}

void animatePress(Node& panel, TouchPhase phase, std::function<void()> afterTap) {
    if (phase == TouchPhase::Moved) return;
    Action motion = easeExponentialOut(scaleTo(kPressSeconds, phase == TouchPhase::Began ? kPressedScale : 1));
    if (phase == TouchPhase::Ended && afterTap) motion = sequence(motion, call(std::move(afterTap)));
    // A new touch replaces the motion under way, and with it an afterTap that has not run yet.
    panel.stopAction(kPressTag);
    panel.run(motion, kPressTag);
}

Action wobble(float seconds, Vec2 scale) {
    constexpr float kLonger = 1.1f;
    constexpr float kShorter = 0.9f;
    return repeatForever(sequence(scaleTo(seconds, scale.x * kLonger, scale.y * kShorter),
                                  scaleTo(seconds, scale.x * kShorter, scale.y * kLonger)));
}

Action turnSlowly() {
    // Turning by an angle, not to one, starts from wherever the node stands and joins each round
    // to the next without a jump.
    return repeatForever(rotateBy(kTurnSeconds, 360));
}

}  // namespace tresk

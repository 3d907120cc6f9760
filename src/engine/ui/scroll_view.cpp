#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/canvas.h"

namespace engine {
namespace {

/// How far a finger moves before its touch is a drag and no longer a tap.
constexpr float kDragThreshold = 12;
/// The share of the finger's way that the content follows beyond an end.
constexpr float kPullResistance = 0.35f;
constexpr float kMaxOvershoot = 48;
constexpr float kCoastTime = 0.3f;
constexpr float kSnapTime = 0.07f;
constexpr float kRestDistance = 0.5f;
/// The weight of the latest frame in the finger's measured speed.
constexpr float kVelocitySmoothing = 0.4f;
/// A child may draw this far outside its box, as a badge or a glow does.
constexpr float kOverhang = 64;

}  // namespace

ScrollView::ScrollView(Direction direction) : direction_(direction) {
    setTouchEnabled(true);
    setClipsChildren(true);
}

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
    jumpTo(0);
}

void ScrollView::onEnter() {
    Layout::onEnter();
    finger_ = Finger::Away;
    arrange();
    scheduleUpdate();
}

// Content

void ScrollView::addContent(Node& child) {
    Pins sizeOnly;
    sizeOnly.x.sizeShare = child.getPins().x.sizeShare;
    sizeOnly.y.sizeShare = child.getPins().y.sizeShare;
    child.setPins(sizeOnly);
    addChild(&child, 0);
    arrange();
}

void ScrollView::place(Node& child, float along, float across) const {
    const float height = getContentSize().height;
    const Vec2 center = direction_ == Direction::Vertical ? Vec2{across, height - (along - offset_)}
                                                          : Vec2{along - offset_, height - across};
    child.setPosition(center + (child.getPosition() - child.getBoundingBox().center()));
}

void ScrollView::visit(Canvas& canvas, const DrawState& inherited) const {
    if (!isVisible()) return;
    const DrawState own = resolveDrawState(inherited);
    const Rect view = getLocalBounds();
    draw(canvas, own);
    if (clipsChildren()) canvas.pushClip(own.transform.apply(view));
    for (const RefPtr<Node>& child : getChildren()) {
        const Rect box = child->getBoundingBox();
        const Vec2 apart = box.center() - view.center();
        const float gap = std::abs(lengthOf({apart.x, apart.y})) - (lengthOf(box.size) + getViewLength()) / 2;
        if (gap < kOverhang || !clipsChildren()) child->visit(canvas, own);
    }
    drawOverContent(canvas, own);
    if (clipsChildren()) canvas.popClip();
}

// Motion

float ScrollView::getMaxOffset() const {
    return std::max(getContentLength() - getViewLength(), 0.f);
}

float ScrollView::withinEnds(float offset) const {
    return std::clamp(offset, 0.f, getMaxOffset());
}

void ScrollView::jumpTo(float offset) {
    offset_ = target_ = offset;
    arrange();
}

void ScrollView::coastTo(float offset) {
    const float overshoot = bounces_ ? kMaxOvershoot : 0;
    target_ = offset;
    glideTime_ = kCoastTime;
    const float reachable = std::clamp(offset, -overshoot, getMaxOffset() + overshoot);
    if (reachable == offset) return;
    // A shorter way at the same starting speed takes less time.
    glideTime_ = std::max(kCoastTime * (reachable - offset_) / (offset - offset_), kSnapTime);
    target_ = reachable;
}

void ScrollView::snapTo(float offset) {
    target_ = withinEnds(offset);
    glideTime_ = kSnapTime;
}

void ScrollView::update(float seconds) {
    if (finger_ == Finger::Away) {
        glide(seconds);
    } else if (seconds > 0) {
        velocity_ = std::lerp(velocity_, (offset_ - lastFrameOffset_) / seconds, kVelocitySmoothing);
    }
    lastFrameOffset_ = offset_;
    arrange();
}

void ScrollView::glide(float seconds) {
    offset_ = std::lerp(target_, offset_, std::exp(-seconds / glideTime_));
    const float left = std::abs(target_ - offset_);
    const bool aimsPastAnEnd = target_ != withinEnds(target_);
    if (aimsPastAnEnd && left < kMaxOvershoot / 2) {
        snapTo(target_);
    } else if (left < kRestDistance) {
        offset_ = target_;
    }
}

// Touch

bool ScrollView::onDescendantTouch(Touch& touch, TouchPhase phase) {
    track(touch, phase);
    return finger_ == Finger::Dragging;
}

void ScrollView::react(const Touch& touch, TouchPhase phase) {
    track(touch, phase);
}

void ScrollView::track(const Touch& touch, TouchPhase phase) {
    if (phase == TouchPhase::Began) {
        finger_ = Finger::Down;
        lastFrameOffset_ = offset_;
        velocity_ = 0;
        // A finger stops a coasting list, but a snap is finished once it lifts.
        if (glideTime_ > kSnapTime) target_ = offset_;
        return;
    }
    // A descendant that does not swallow makes every phase come twice.
    if (finger_ == Finger::Away) return;
    if (phase == TouchPhase::Moved) return drag(touch);

    const bool dragged = std::exchange(finger_, Finger::Away) == Finger::Dragging;
    const bool pulledPastAnEnd = offset_ != withinEnds(offset_);
    if (dragged) onRelease(pulledPastAnEnd ? withinEnds(offset_) : offset_ + velocity_ * kCoastTime);
    if (pulledPastAnEnd) snapTo(target_);
    if (!dragged && phase == TouchPhase::Ended) onTap(convertToNodeSpace(touch.start));
}

void ScrollView::drag(const Touch& touch) {
    const Vec2 moved = convertToNodeSpace(touch.location) - convertToNodeSpace(touch.start);
    const float advance = direction_ == Direction::Vertical ? moved.y : -moved.x;
    if (finger_ == Finger::Down) {
        if (std::abs(advance) < kDragThreshold) return;
        finger_ = Finger::Dragging;
        grabOffset_ = offset_ - std::copysign(kDragThreshold, advance);
    }
    const float wanted = grabOffset_ + advance;
    jumpTo(std::lerp(withinEnds(wanted), wanted, bounces_ ? kPullResistance : 0));
}

}  // namespace engine

#pragma once

#include "engine/ui/layout.h"

namespace engine {

enum class Direction { Vertical, Horizontal };

/// What lists and page views share: a clipped row or column of children that a finger drags and flings. The children
/// are put in place every frame, so they may be resized or removed at any time.
class ScrollView : public Layout {
public:
    Direction getDirection() const { return direction_; }
    void setDirection(Direction direction);
    /// Whether the content can be pulled past its ends, and springs back. On unless switched off.
    void setBounceEnabled(bool bounces) { bounces_ = bounces; }
    /// How far the content has moved from its start, which is the top or the left.
    float getScrollOffset() const { return offset_; }

    void onEnter() override;
    void update(float seconds) override;
    bool onDescendantTouch(Touch& touch, TouchPhase phase) override;
    void visit(Canvas& canvas, const DrawState& inherited) const override;

protected:
    explicit ScrollView(Direction direction);
    ScrollView(const ScrollView&) = default;
    void react(const Touch& touch, TouchPhase phase) override;

    /// Puts the children where the scroll offset has them.
    virtual void arrange() = 0;
    virtual float getContentLength() const = 0;
    /// The finger has let go; left to itself the content would glide to `projected`.
    virtual void onRelease(float projected) = 0;
    /// A touch has ended without dragging.
    virtual void onTap(Vec2 /*local*/) {}
    virtual void drawOverContent(Canvas&, const DrawState&) const {}

    /// Adds a child that the view places from now on.
    void addContent(Node& child);
    /// Centres a child `along` the content from its start, and `across` it from the top or left.
    void place(Node& child, float along, float across) const;
    float lengthOf(Size size) const { return direction_ == Direction::Vertical ? size.height : size.width; }
    float breadthOf(Size size) const { return direction_ == Direction::Vertical ? size.width : size.height; }
    float getViewLength() const { return lengthOf(getContentSize()); }
    float getMaxOffset() const;
    void jumpTo(float offset);
    /// Moves with a fling's momentum, which may carry the content a little past an end.
    void coastTo(float offset);
    void snapTo(float offset);

private:
    enum class Finger { Away, Down, Dragging };

    void track(const Touch& touch, TouchPhase phase);
    void drag(const Touch& touch);
    void glide(float seconds);
    float withinEnds(float offset) const;

    Direction direction_;
    Finger finger_ = Finger::Away;
    float offset_ = 0;
    float target_ = 0;
    /// Seconds in which a glide covers 63% of what is left of its way.
    float glideTime_ = 1;
    /// The offset at which the finger would be back at its starting point.
    float grabOffset_ = 0;
    float lastFrameOffset_ = 0;
    float velocity_ = 0;
    bool bounces_ = true;
};

}  // namespace engine

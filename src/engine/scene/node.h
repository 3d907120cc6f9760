#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/geometry.h"
#include "engine/input/events.h"
#include "engine/ref.h"
#include "engine/scene/pins.h"
#include "engine/scene/scheduler.h"

namespace engine {

class Canvas;
struct RunningAction;

/// Where a node is drawn, and the tint and opacity that it is drawn with.
struct DrawState {
    Transform transform;
    Color color;
};

/// An element of the scene graph. A parent owns its children.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    Node() = default;
    ~Node() override;

    virtual bool init() { return true; }
    /// Called when the node becomes part of the running scene, and when it stops being so. Overrides call the base.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }

    // The tree

    /// Takes the child from its former parent, if it has one, and returns it. Without a z-order it keeps its own.
    template <std::derived_from<Node> T>
    T* addChild(const RefPtr<T>& child, std::optional<int> zOrder = {}) {
        return addChild(child.get(), zOrder);
    }
    template <std::derived_from<Node> T>
    T* addChild(T* child, std::optional<int> zOrder = {}) {
        adopt(child, zOrder);
        return child;
    }
    /// Stops the actions and timers of the node and its descendants. The node lives to the end of the frame.
    void removeFromParent();
    void removeAllChildren();
    Node* getParent() const { return parent_; }
    /// In drawing order.
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;

    /// The nearest descendant of that name and type, or null.
    template <class T = Node>
    T* findOptional(std::string_view name) const {
        return static_cast<T*>(search(name, [](Node* node) { return dynamic_cast<T*>(node) != nullptr; }));
    }
    /// Never null: a descendant that is not there is reported as missing, and a hidden blank stands in for it.
    template <class T = Node>
    T* find(std::string_view name) {
        if (T* found = findOptional<T>(name)) return found;
        const RefPtr<T> blank = create<T>();
        adoptStandIn(*blank, name);
        return blank.get();
    }

    /// A copy of the node and its descendants, without parent, actions or timers.
    RefPtr<Node> cloneTree() const;

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getLocalZOrder() const { return zOrder_; }
    /// A node whose z-order changes goes on top of its new equals.
    void setLocalZOrder(int zOrder);

    // Place and size

    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    virtual Size getContentSize() const { return size_; }
    /// Pinned children follow at once.
    void setContentSize(Size size);
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// Degrees about the vertical axis, drawn flat.
    float getRotationY() const { return rotationY_; }
    void setRotationY(float degrees) { rotationY_ = degrees; }

    const Pins& getPins() const { return pins_; }
    /// Pins apply at once, when the node gets a parent and when the parent's size changes.
    void setPins(const Pins& pins);

    Transform getTransformToParent() const;
    Transform getTransformToWorld() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return getTransformToWorld().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getTransformToWorld().inverse().apply(world); }
    /// Where the anchor is in the world.
    Vec2 getWorldPosition() const { return parent_ ? parent_->convertToWorldSpace(position_) : position_; }
    /// The area that the node covers, in its own coordinates, its parent's and the world's.
    virtual Rect getLocalBounds() const { return {{}, size_}; }
    Rect getBoundingBox() const { return getTransformToParent().apply(getLocalBounds()); }
    Rect getWorldBounds() const { return getTransformToWorld().apply(getLocalBounds()); }

    // Look

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and so is every ancestor.
    bool isShown() const;
    Color getColor() const { return {color_.r, color_.g, color_.b}; }
    /// The tint; its alpha is ignored.
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }
    int getOpacity() const { return color_.a; }
    void setOpacity(int opacity);
    /// Whether the children take on this node's tint, or its opacity. Off unless the node came from a layout file.
    void setCascadeColor(bool cascade) { cascadeColor_ = cascade; }
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    /// Children are neither drawn nor touched outside this node's bounds.
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }
    bool clipsChildren() const { return clipsChildren_; }

    /// Draws the node and its descendants.
    virtual void visit(Canvas& canvas, const DrawState& inherited) const;

    // Actions and timers. They wait while the node is not running.

    void run(const Action& action, int tag = kNoTag);
    /// Stops every action with the tag.
    void stopAction(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;

    void schedule(std::string key, Timing timing, TickFunction function);
    void unschedule(std::string_view key);
    /// Has update() called once a frame.
    void scheduleUpdate(int priority = 0);
    virtual void update(float /*seconds*/) {}

    // Input. A node that is hidden, under a hidden ancestor or clipped away gets none.

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool swallowsTouches() const { return swallowsTouches_; }
    void setSwallowTouches(bool swallow) { swallowsTouches_ = swallow; }
    /// Whether a touch that begins at the world point is offered to this node. By default: inside its bounds.
    virtual bool hitTest(Vec2 world) const;
    /// True claims the touch: the node gets the rest of it, and alone if it swallows.
    virtual bool onTouchBegan(Touch&) { return true; }
    virtual void onTouchMoved(Touch&) {}
    virtual void onTouchEnded(Touch&) {}
    virtual void onTouchCancelled(Touch&) {}
    /// Shows a touch-enabled node each phase of a touch that a descendant has claimed. Answering true to a move takes
    /// the touch over: the descendant is cancelled, and the later phases come to onTouchMoved() and the rest.
    virtual bool onDescendantTouch(Touch&, TouchPhase) { return false; }

    bool areKeysEnabled() const { return keysEnabled_; }
    void setKeysEnabled(bool enabled) { keysEnabled_ = enabled; }
    virtual void onKeyReleased(KeyEvent&) {}
    /// Typed UTF-8, for the dispatcher's text target.
    virtual void onTextInput(std::string_view) {}

protected:
    /// Copies the properties alone.
    Node(const Node& other);

    /// A copy of this node without its children. Every class that can appear in a cloned tree overrides it.
    virtual RefPtr<Node> cloneAlone() const;
    /// Draws the node itself, in its own coordinates.
    virtual void draw(Canvas&, const DrawState&) const {}
    /// Changes how the node and its children are drawn, without changing the properties that the game reads.
    virtual void adjustDrawState(DrawState&) const {}
    virtual void onSizeChanged() {}
    /// For layers: the position places the bottom-left corner, and the anchor is only the pivot.
    void setPlacedByCorner(bool byCorner) { placedByCorner_ = byCorner; }

    DrawState resolveDrawState(const DrawState& inherited) const;
    void visitContent(Canvas& canvas, const DrawState& own) const;

private:
    Node* search(std::string_view name, bool (*accepts)(Node*)) const;
    void adopt(Node* child, std::optional<int> zOrder);
    void adoptStandIn(Node& blank, std::string_view name);
    void insertByZOrder(RefPtr<Node> child);
    void stopTree();
    void followParentSize();
    void placeByPins();

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::string name_;
    Pins pins_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    float rotationY_ = 0;
    int tag_ = kNoTag;
    int zOrder_ = 0;
    Color color_;
    bool running_ = false;
    bool visible_ = true;
    bool cascadeColor_ = false;
    bool cascadeOpacity_ = false;
    bool clipsChildren_ = false;
    bool placedByCorner_ = false;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
    bool keysEnabled_ = false;
    bool hasScheduled_ = false;
};

/// Node::cloneTree() with the type kept.
template <std::derived_from<Node> T>
RefPtr<T> clone(const T& node) {
    return dynamic_cast<T*>(node.cloneTree().get());
}

}  // namespace engine

/*
 * Keeps the scene tree and the lifetime of what hangs on it. Parents hold counted references to
 * children and children point back with a plain pointer, so each change of the tree updates both
 * sides. Entering and leaving the running scene pass down from parent to child, and pause or
 * resume timers on the way. Removal goes further: it exits the node, then discards actions and
 * timers for the whole subtree. The child list stays sorted by z-order, which drawing relies on.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/actions/action_runner.h"
#include "engine/director.h"
#include "engine/platform/diagnostics.h"

namespace engine {

// Lists the properties by hand. Parent, children, actions, and the running and scheduled flags
// keep their defaults, so a copy starts detached and idle. A new property has to be added here or
// clones lose it.
Node::Node(const Node& other)
    : Ref(other),
      name_(other.name_),
      pins_(other.pins_),
      position_(other.position_),
      anchor_(other.anchor_),
      scale_(other.scale_),
      size_(other.size_),
      rotation_(other.rotation_),
      rotationY_(other.rotationY_),
      tag_(other.tag_),
      zOrder_(other.zOrder_),
      color_(other.color_),
      visible_(other.visible_),
      cascadeColor_(other.cascadeColor_),
      cascadeOpacity_(other.cascadeOpacity_),
      clipsChildren_(other.clipsChildren_),
      placedByCorner_(other.placedByCorner_),
      touchEnabled_(other.touchEnabled_),
      swallowsTouches_(other.swallowsTouches_),
      keysEnabled_(other.keysEnabled_) {}

Node::~Node() {
    stopAllActions();
    if (hasScheduled_ && Director::exists()) scheduler().unscheduleAll(this);
    // A child may outlive this node through another reference, so its pointer back is cleared.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::onEnter() {
    // Set before the children are visited, so a child added meanwhile is entered by adopt(); the
    // running check below then keeps it from entering twice.
    running_ = true;
    if (hasScheduled_) scheduler().setPaused(this, false);
    // A copy: a child's onEnter() may add or remove its siblings.
    for (const auto& child : std::vector(children_)) {
        if (running_ && child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    if (hasScheduled_) scheduler().setPaused(this, true);
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::adopt(Node* child, std::optional<int> zOrder) {
    if (!child) return;
    // Holds the child while its former parent lets go of its reference.
    const RefPtr<Node> owned = child;
    child->removeFromParent();
    child->parent_ = this;
    child->zOrder_ = zOrder.value_or(child->zOrder_);
    insertByZOrder(owned);
    // The child is sized and placed before onEnter() runs, so an override sees its final layout.
    child->followParentSize();
    if (running_) child->onEnter();
}

void Node::insertByZOrder(RefPtr<Node> child) {
    // Goes after its equals: inserting z-order 0 into 0, 0, 5 gives index 2, on top of both.
    const auto place = std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder_);
    children_.insert(place, std::move(child));
}

void Node::setLocalZOrder(int zOrder) {
    if (zOrder == zOrder_) return;
    zOrder_ = zOrder;
    if (!parent_) return;
    // Keeps the node alive while it is out of its parent's list.
    const RefPtr<Node> self = this;
    std::erase(parent_->children_, self);
    parent_->insertByZOrder(self);
}

void Node::removeFromParent() {
    if (!parent_) return;
    const RefPtr<Node> self = this;
    if (Director::exists()) director().keepUntilEndOfFrame(self);
    if (running_) onExit();
    stopTree();
    // onExit() may be overridden and may already have detached the node, so the parent is tested
    // again.
    if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, self);
}

void Node::removeAllChildren() {
    // A copy, because each removal erases from the list being walked.
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->removeFromParent();
    }
}

// Timers are discarded here, not paused, so a node that is added again has to schedule them anew.
void Node::stopTree() {
    stopAllActions();
    if (std::exchange(hasScheduled_, false) && Director::exists()) scheduler().unscheduleAll(this);
    for (const auto& child : children_) child->stopTree();
}

Node* Node::getChildByTag(int tag) const {
    const auto child = std::ranges::find(children_, tag, &Node::tag_);
    return child == children_.end() ? nullptr : child->get();
}

Node* Node::getChildByName(std::string_view name) const {
    const auto child = std::ranges::find(children_, name, &Node::name_);
    return child == children_.end() ? nullptr : child->get();
}

Node* Node::search(std::string_view name, bool (*accepts)(Node*)) const {
    // A queue for a breadth-first walk, which finds the nearest match first. It grows while being
    // read, so it is walked by index; an iterator could be invalidated.
    std::vector<const Node*> parents{this};
    for (std::size_t next = 0; next < parents.size(); ++next) {
        for (const auto& child : parents[next]->children_) {
            if (child->name_ == name && accepts(child.get())) return child.get();
            if (!child->children_.empty()) parents.push_back(child.get());
        }
    }
    return nullptr;
}

void Node::adoptStandIn(Node& blank, std::string_view name) {
    diagnostics::reportMissing("widget", name_.empty() ? std::string(name) : name_ + "/" + std::string(name));
    blank.name_ = name;
    blank.visible_ = false;
    // Once adopted, the blank is found by the next search for that name and type, so the same gap
    // is not reported again.
    adopt(&blank, {});
}

// A derived class without an override is copied as a plain Node, and clone() then yields null for
// its type.
RefPtr<Node> Node::cloneAlone() const {
    return new Node(*this);
}

RefPtr<Node> Node::cloneTree() const {
    RefPtr<Node> copy = cloneAlone();
    for (const auto& child : children_) {
        RefPtr<Node> childCopy = child->cloneTree();
        // Linked directly, without adopt(): the copies are new, not running, and already carry
        // their sizes and positions.
        childCopy->parent_ = copy.get();
        copy->insertByZOrder(std::move(childCopy));
    }
    return copy;
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

bool Node::hitTest(Vec2 world) const {
    return getLocalBounds().contains(convertToNodeSpace(world));
}

void Node::run(const Action& action, int tag) {
    // Stopped actions are only marked elsewhere; their entries are swept out here. An action
    // already running with the same tag carries on beside the new one.
    std::erase_if(actions_, [](const auto& running) { return running->stopped; });
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{this, action, tag}));
    actionRunner().add(actions_.back());
}

void Node::stopAction(int tag) {
    for (const auto& action : actions_) {
        if (action->tag == tag) action->stopped = true;
    }
}

void Node::stopAllActions() {
    // The runner was handed the same shared objects, so the mark reaches it although the list here
    // is cleared.
    for (const auto& action : actions_) action->stopped = true;
    actions_.clear();
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(actions_, [=](const auto& action) { return action->tag == tag && !action->stopped; });
}

void Node::schedule(std::string key, Timing timing, TickFunction function) {
    hasScheduled_ = true;
    scheduler().schedule(this, std::move(key), timing, std::move(function));
    // A timer set before the node enters the scene waits until onEnter() resumes it.
    scheduler().setPaused(this, !running_);
}

void Node::unschedule(std::string_view key) {
    if (hasScheduled_) scheduler().unschedule(this, key);
}

void Node::scheduleUpdate(int priority) {
    hasScheduled_ = true;
    // The callback holds a plain pointer to the node, so the destructor has to unschedule it.
    scheduler().scheduleUpdate(this, priority, [this](float seconds) { update(seconds); });
    scheduler().setPaused(this, !running_);
}

}  // namespace engine

/*
 * Turns queued raw input into calls on nodes. A beginning touch is offered to the listeners under
 * it, and those that claim it receive the rest of it; the touch-enabled ancestors of the first
 * claimant look on and may take it over while it moves. Between events the nodes are held weakly,
 * so they may be freed during a touch, and during delivery strongly, so a handler may remove any
 * of them. Since handlers can also hide, disable or stop nodes, their state is tested again before
 * they are told anything.
 */
#include "engine/input/input_dispatcher.h"

#include <algorithm>
#include <ranges>
#include <span>

#include "engine/scene/traversal.h"

namespace engine {
namespace {

/// The visible nodes that `listens` accepts, the one drawn on top first.
std::vector<RefPtr<Node>> listeners(const std::vector<Node*>& roots, auto listens) {
    std::vector<RefPtr<Node>> found;
    for (Node* root : roots) {
        forEachVisible(*root, [&](Node& node) {
            if (listens(node)) found.emplace_back(&node);
        });
    }
    std::ranges::reverse(found);
    return found;
}

// Tests the ancestors only: a node's own clipping limits its children, not itself.
bool isClippedAway(const Node& node, Vec2 location) {
    for (const Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (ancestor->clipsChildren() && !ancestor->getWorldBounds().contains(location)) return true;
    }
    return false;
}

bool canBeTouched(const Node& node) {
    return node.isRunning() && node.isTouchEnabled() && node.isShown();
}

/// The ancestors of the first claimant that follow its touch, the nearest first.
std::vector<RefPtr<Node>> onlookers(const std::vector<RefPtr<Node>>& claimants) {
    std::vector<RefPtr<Node>> found;
    for (Node* node = claimants.empty() ? nullptr : claimants.front()->getParent(); node; node = node->getParent()) {
        if (node->isTouchEnabled()) found.emplace_back(node);
    }
    return found;
}

/// Empties the list and gives those of its nodes that still exist.
std::vector<RefPtr<Node>> takeLiving(std::vector<WeakPtr<Node>>& nodes) {
    std::vector<RefPtr<Node>> living;
    for (const auto& node : std::exchange(nodes, {})) {
        if (node) living.emplace_back(node.get());
    }
    return living;
}

/// True when the onlooker takes the touch over.
bool showTo(Node& onlooker, TouchPhase phase, Touch touch) {
    // The touch is passed by value, so stopping it here affects neither the other nodes nor the
    // stored touch.
    return onlooker.isRunning() && onlooker.onDescendantTouch(touch, phase);
}

void tell(Node& node, TouchPhase phase, Touch touch) {
    if (!node.isRunning()) return;
    // A node that was hidden or disabled during the touch gets a cancellation in place of the move
    // or end, so that it can still drop its pressed state.
    if (phase == TouchPhase::Cancelled || !canBeTouched(node)) {
        node.onTouchCancelled(touch);
    } else if (phase == TouchPhase::Moved) {
        node.onTouchMoved(touch);
    } else {
        node.onTouchEnded(touch);
    }
}

}  // namespace

void InputDispatcher::postTouch(TouchPhase phase, Vec2 location) {
    queue_.emplace_back(RawTouch{phase, location});
}

void InputDispatcher::postKey(Key key) {
    queue_.emplace_back(key);
}

void InputDispatcher::postText(std::string utf8) {
    queue_.emplace_back(std::move(utf8));
}

void InputDispatcher::setTextTarget(Node* node) {
    textTarget_ = node;
}

Node* InputDispatcher::getTextTarget() const {
    Node* target = textTarget_.get();
    // A target that is not running is reported as null but not forgotten; it counts again if it
    // runs again.
    return target && target->isRunning() ? target : nullptr;
}

bool InputDispatcher::wouldReach(const Node& node, Vec2 location) const {
    for (const auto& listener : touchListenersAt(location)) {
        if (listener == &node) return true;
        // Takes a swallowing listener to claim the touch, since only onTouchBegan() could tell for
        // certain.
        if (listener->swallowsTouches()) break;
    }
    return false;
}

void InputDispatcher::setRoots(std::vector<Node*> roots) {
    roots_ = std::move(roots);
    // Climbs from the first claimant to see whether its tree still listens. Without a living
    // claimant the touch is cancelled too, which also informs any remaining onlookers.
    const Node* node = claimants_.empty() ? nullptr : claimants_.front().get();
    while (node && std::ranges::count(roots_, node) == 0) node = node->getParent();
    if (!node) cancelTouch();
}

void InputDispatcher::dispatch() {
    // Taking the queue first lets handlers post input without disturbing this loop; what they post
    // waits for the next dispatch.
    for (const auto& event : std::exchange(queue_, {})) {
        std::visit([this](const auto& raw) { deliver(raw); }, event);
    }
}

void InputDispatcher::cancelTouch() {
    // With no touch under way both node lists are empty, so nobody is told.
    continueTouch(TouchPhase::Cancelled, touch_.location);
}

void InputDispatcher::deliver(const RawTouch& raw) {
    if (raw.phase == TouchPhase::Began) {
        beginTouch(raw.location);
    } else {
        continueTouch(raw.phase, raw.location);
    }
}

void InputDispatcher::deliver(Key key) {
    KeyEvent event;
    event.key = key;
    for (const auto& node : listeners(roots_, [](const Node& each) { return each.areKeysEnabled(); })) {
        // The list was gathered before the first handler ran, and an earlier handler may have
        // stopped this node.
        if (node->isRunning()) node->onKeyReleased(event);
        if (event.isStopped()) return;
    }
}

void InputDispatcher::deliver(const std::string& text) {
    if (Node* target = getTextTarget()) target->onTextInput(text);
}

std::vector<RefPtr<Node>> InputDispatcher::touchListenersAt(Vec2 location) const {
    return listeners(roots_, [=](const Node& node) {
        return node.isTouchEnabled() && node.hitTest(location) && !isClippedAway(node, location);
    });
}

void InputDispatcher::beginTouch(Vec2 location) {
    // There is one finger, so a second beginning without an end cancels the earlier touch first.
    cancelTouch();
    touch_.location = touch_.previous = touch_.start = location;

    std::vector<RefPtr<Node>> claimants;
    // All listeners share this copy, so a stop by one ends the offering while touch_ itself stays
    // unstopped for later phases.
    Touch touch = touch_;
    for (const auto& node : touchListenersAt(location)) {
        const bool claims = canBeTouched(*node) && node->onTouchBegan(touch);
        if (claims) claimants.push_back(node);
        if (touch.isStopped() || (claims && node->swallowsTouches())) break;
    }
    claimants_.assign(claimants.begin(), claimants.end());
    for (const auto& node : onlookers(claimants)) {
        onlookers_.emplace_back(node);
        // The answer is ignored: an onlooker can take the touch over only on a move.
        showTo(*node, TouchPhase::Began, touch);
    }
}

void InputDispatcher::continueTouch(TouchPhase phase, Vec2 location) {
    touch_.previous = std::exchange(touch_.location, location);
    if (phase == TouchPhase::Moved) {
        moveTouch();
    } else {
        endTouch(phase);
    }
}

void InputDispatcher::moveTouch() {
    const auto claimants = takeLiving(claimants_);
    const auto ancestors = takeLiving(onlookers_);
    // Asks the nearest ancestor first and stops at the first taker, so those further up do not see
    // this move.
    const auto taker =
        std::ranges::find_if(ancestors, [&](const auto& node) { return showTo(*node, TouchPhase::Moved, touch_); });

    if (taker == ancestors.end()) {
        onlookers_.assign(ancestors.begin(), ancestors.end());
        for (const auto& node : claimants) {
            // Stored again before it is told, so that a cancelTouch() from within its
            // onTouchMoved() reaches it. One that can no longer be touched is left out and hears
            // no more after its cancellation.
            if (canBeTouched(*node)) claimants_.emplace_back(node);
            tell(*node, TouchPhase::Moved, touch_);
        }
        return;
    }
    for (const auto& node : claimants) {
        // The taker may itself be a claimant, and must not be cancelled just as it takes over.
        if (node != *taker) tell(*node, TouchPhase::Cancelled, touch_);
    }
    for (const auto& node : std::span(ancestors.begin(), taker)) showTo(*node, TouchPhase::Cancelled, touch_);
    // The taker is now the sole claimant and gets the following phases through tell(). If a button
    // claimed the touch, and its ancestors row, list and page look on, a takeover by list cancels
    // button and row, and page goes on looking.
    claimants_ = {*taker};
    onlookers_.assign(std::next(taker), ancestors.end());
}

void InputDispatcher::endTouch(TouchPhase phase) {
    const auto claimants = takeLiving(claimants_);
    const auto ancestors = takeLiving(onlookers_);
    // Whatever stands in the place of a claimant that has gone was not tapped.
    const bool isOrphaned = claimants.empty() || !canBeTouched(*claimants.front());
    // Both lists are already empty here, so a handler that cancels the touch does not get anyone
    // told twice. Whether the touch is orphaned was settled before these calls, which may disable
    // or remove the first claimant.
    for (const auto& node : claimants) tell(*node, phase, touch_);
    for (const auto& node : ancestors) showTo(*node, isOrphaned ? TouchPhase::Cancelled : phase, touch_);
}

}  // namespace engine

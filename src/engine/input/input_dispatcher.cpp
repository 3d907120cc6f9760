#include "engine/input/input_dispatcher.h"

#include <algorithm>
#include <ranges>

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

void tell(Node& node, TouchPhase phase, Touch touch) {
    if (!node.isRunning()) return;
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
    return target && target->isRunning() ? target : nullptr;
}

bool InputDispatcher::wouldReach(const Node& node, Vec2 location) const {
    for (const auto& listener : touchListenersAt(location)) {
        if (listener == &node) return true;
        if (listener->swallowsTouches()) break;
    }
    return false;
}

void InputDispatcher::setRoots(std::vector<Node*> roots) {
    roots_ = std::move(roots);
    const Node* node = claimants_.empty() ? nullptr : claimants_.front().get();
    while (node && std::ranges::count(roots_, node) == 0) node = node->getParent();
    if (!node) cancelTouch();
}

void InputDispatcher::dispatch() {
    for (const auto& event : std::exchange(queue_, {})) {
        std::visit([this](const auto& raw) { deliver(raw); }, event);
    }
}

void InputDispatcher::cancelTouch() {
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
    cancelTouch();
    touch_.location = touch_.previous = touch_.start = location;

    std::vector<RefPtr<Node>> claimants;
    Touch touch = touch_;
    for (const auto& node : touchListenersAt(location)) {
        const bool claims = canBeTouched(*node) && node->onTouchBegan(touch);
        if (claims) claimants.push_back(node);
        if (touch.isStopped() || (claims && node->swallowsTouches())) break;
    }
    claimants_.assign(claimants.begin(), claimants.end());
    for (const auto& node : onlookers(claimants)) node->onDescendantTouch(touch, TouchPhase::Began);
}

void InputDispatcher::continueTouch(TouchPhase phase, Vec2 location) {
    touch_.previous = std::exchange(touch_.location, location);
    std::vector<RefPtr<Node>> claimants;
    for (const auto& claimant : std::exchange(claimants_, {})) {
        if (claimant) claimants.emplace_back(claimant.get());
    }
    const std::vector<RefPtr<Node>> ancestors = onlookers(claimants);
    Touch touch = touch_;

    if (phase != TouchPhase::Moved) {
        for (const auto& node : claimants) tell(*node, phase, touch);
        for (const auto& node : ancestors) {
            if (node->isRunning()) node->onDescendantTouch(touch, phase);
        }
        return;
    }

    for (const auto& node : ancestors) {
        if (!node->isRunning() || !node->onDescendantTouch(touch, phase)) continue;
        for (const auto& claimant : claimants) {
            if (claimant != node) tell(*claimant, TouchPhase::Cancelled, touch);
        }
        claimants_ = {node};
        return;
    }
    for (const auto& node : claimants) {
        if (canBeTouched(*node)) claimants_.emplace_back(node);
        tell(*node, phase, touch);
    }
}

}  // namespace engine

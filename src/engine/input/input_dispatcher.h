#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/input/events.h"
#include "engine/ref.h"

namespace engine {

class Node;

/// Queues the host's raw input and delivers it at the start of the next frame, to the node drawn on top first.
class InputDispatcher {
public:
    void postTouch(TouchPhase phase, Vec2 location);
    void postKey(Key key);
    void postText(std::string utf8);

    /// The node that receives typed text, or null. The host offers text entry while there is one.
    void setTextTarget(Node* node);
    Node* getTextTarget() const;

    /// Whether a touch beginning at the point would be offered to the node. Delivers nothing.
    bool wouldReach(const Node& node, Vec2 location) const;

    /// The trees that listen, the one drawn on top last. A touch under way in any other tree is cancelled.
    void setRoots(std::vector<Node*> roots);
    void dispatch();
    void cancelTouch();

private:
    struct RawTouch {
        TouchPhase phase;
        Vec2 location;
    };

    void deliver(const RawTouch& raw);
    void deliver(Key key);
    void deliver(const std::string& text);
    void beginTouch(Vec2 location);
    void continueTouch(TouchPhase phase, Vec2 location);
    void moveTouch();
    void endTouch(TouchPhase phase);
    std::vector<RefPtr<Node>> touchListenersAt(Vec2 location) const;

    std::vector<std::variant<RawTouch, Key, std::string>> queue_;
    std::vector<Node*> roots_;
    std::vector<WeakPtr<Node>> claimants_;
    /// The ancestors that saw the touch begin. Each is told of its end, whatever becomes of the claimants.
    std::vector<WeakPtr<Node>> onlookers_;
    Touch touch_;
    WeakPtr<Node> textTarget_;
};

InputDispatcher& input();

}  // namespace engine

#pragma once

#include "engine/geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class InputEvent {
public:
    /// Keeps the event from the nodes further down.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

/// The one finger, in world coordinates.
struct Touch : InputEvent {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

enum class Key { Back, Backspace, Enter };

struct KeyEvent : InputEvent {
    Key key = Key::Back;
};

}  // namespace engine

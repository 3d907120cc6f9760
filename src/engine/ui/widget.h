#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace engine {

/// An element of the user interface, anchored at its centre. A handler may replace itself or remove the widget.
/// A clone has the handlers of its original.
class Widget : public Node {
public:
    static constexpr float kFingerSize = 56;

    Widget();

    bool isEnabled() const { return enabled_; }
    /// A disabled widget takes no touch, and neither does a widget inside it.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// A finger is down on the widget.
    bool isPressed() const { return pressed_; }
    /// A widget narrower or lower than this is touched as if it were that large. It starts as kFingerSize.
    void setMinTouchSize(float side) { minTouchSize_ = side; }

    /// Both switch touch on. A release outside the widget is Cancelled, and no click; a click follows Ended.
    void onClick(std::function<void()> handler);
    void onTouch(std::function<void(TouchPhase)> handler);

    bool hitTest(Vec2 world) const override;
    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;
    void onExit() override;

protected:
    Widget(const Widget&) = default;
    RefPtr<Node> cloneAlone() const override;

    /// The widget's own answer to a touch; it comes before the handlers.
    virtual void react(const Touch&, TouchPhase) {}
    /// Enabled, and so is every widget around it.
    bool isUsable() const;

    /// Takes the handler by value, so that it outlives its own replacement.
    template <class... Args>
    static void notify(std::function<void(Args...)> handler, Args... args) {
        if (handler) handler(args...);
    }

private:
    void deliver(const Touch& touch, TouchPhase phase);

    std::function<void()> clickHandler_;
    std::function<void(TouchPhase)> touchHandler_;
    float minTouchSize_ = kFingerSize;
    bool enabled_ = true;
    bool pressed_ = false;
};

}  // namespace engine

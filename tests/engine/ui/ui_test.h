#pragma once

#include "tests/support/engine_test.h"

namespace engine {

/// Notes how, and how often, it is drawn.
class DrawProbe : public Node {
public:
    mutable DrawState last;
    mutable int draws = 0;

protected:
    void draw(Canvas&, const DrawState& state) const override {
        last = state;
        ++draws;
    }
};

/// The engine, with the finger's longer gestures.
class UiTest : public EngineTest {
protected:
    template <class T>
    T* add(Size size, Vec2 position) {
        T* widget = scene().addChild(create<T>());
        widget->setContentSize(size);
        widget->setPosition(position);
        return widget;
    }

    /// Puts the finger down and moves it in ten frames; it stays down.
    void dragBy(Vec2 from, Vec2 offset) {
        touchDown(from);
        for (float step = 1; step <= 10; ++step) touchMove(from + offset * (step / 10));
    }

    /// A drag that comes to a halt before the finger lifts, and the time for things to settle.
    void slide(Vec2 from, Vec2 offset) {
        dragBy(from, offset);
        wait(0.5f);
        touchUp(from + offset);
        wait(2);
    }

    void fling(Vec2 from, Vec2 offset) {
        dragBy(from, offset);
        touchUp(from + offset);
        wait(3);
    }
};

}  // namespace engine

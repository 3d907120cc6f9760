/*
 * Sends touches and keys to two nested pads that cover the same square and compares the callbacks
 * they log. The child is drawn over its parent, so it is asked first until a test changes the
 * order, visibility or clipping. The pads' flags decide what they answer.
 */
#include <gmock/gmock.h>

#include "engine/input/input_dispatcher.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pad : public Node {
public:
    Pad(std::string name, std::vector<std::string>& log) : log_(log) {
        setName(std::move(name));
        setContentSize({100, 100});
        setTouchEnabled(true);
        setKeysEnabled(true);
    }

    bool onTouchBegan(Touch& touch) override {
        note("began");
        if (stops) touch.stopPropagation();
        return claims;
    }
    void onTouchMoved(Touch&) override { note("moved"); }
    void onTouchEnded(Touch&) override { note("ended"); }
    void onTouchCancelled(Touch&) override { note("cancelled"); }
    // With takesOver set, a parent claims a touch that began on its child.
    bool onDescendantTouch(Touch&, TouchPhase) override { return takesOver; }
    void onKeyReleased(KeyEvent& event) override {
        note("key");
        if (stops) event.stopPropagation();
    }

    bool claims = true;
    bool stops = false;
    bool takesOver = false;

private:
    void note(const char* what) { log_.push_back(getName() + " " + what); }

    std::vector<std::string>& log_;
};

class InputTest : public EngineTest {
protected:
    static constexpr Vec2 kInside{50, 50};

    // Empties the log as it returns it, so that several taps in one test can be compared one by
    // one.
    std::vector<std::string> tapped(Vec2 point = kInside) {
        tap(point);
        return std::exchange(log, {});
    }

    // Declared before the pads, which keep a reference to it.
    std::vector<std::string> log;
    Pad* below = scene().addChild(create<Pad>("below", log));
    Pad* top = below->addChild(create<Pad>("top", log));
};

TEST_F(InputTest, TheTopmostSwallowingClaimantGetsTheTouchAlone) {
    EXPECT_THAT(tapped(), ElementsAre("top began", "top ended"));
    EXPECT_FALSE(input().wouldReach(*below, kInside));

    top->setSwallowTouches(false);
    EXPECT_THAT(tapped(), ElementsAre("top began", "below began", "top ended", "below ended"));
    EXPECT_TRUE(input().wouldReach(*below, kInside));

    // A pad that declines the touch hears its beginning but not its end.
    top->claims = false;
    EXPECT_THAT(tapped(), ElementsAre("top began", "below began", "below ended"));
    // Stopping the touch keeps it from the parent even though the child does not claim it.
    top->stops = true;
    EXPECT_THAT(tapped(), ElementsAre("top began"));

    // A negative order puts the child behind its parent, which now swallows the touch first.
    top->setLocalZOrder(-1);
    EXPECT_THAT(tapped(), ElementsAre("below began", "below ended"));
}

TEST_F(InputTest, WhatIsHiddenOrClippedAwayTakesNoTouch) {
    // The child now spans x from 80 to 180, so 150 hits it outside its parent, and clipping takes
    // that part away. At 90 both would be hit, but hiding the parent hides the child too.
    top->setPosition({80, 0});
    EXPECT_THAT(tapped({150, 50}), ElementsAre("top began", "top ended"));
    below->setClipsChildren(true);
    EXPECT_THAT(tapped({150, 50}), IsEmpty());
    below->setVisible(false);
    EXPECT_THAT(tapped({90, 50}), IsEmpty());
}

TEST_F(InputTest, AnAncestorCanTakeADragOver) {
    below->takesOver = true;
    touchDown(kInside);
    touchMove({60, 50});
    // Two moves give one "below moved", because the move that takes the touch over is not passed
    // on to the new owner.
    touchMove({70, 50});
    touchUp({70, 50});
    EXPECT_THAT(log, ElementsAre("top began", "top cancelled", "below moved", "below ended"));
}

TEST_F(InputTest, ATouchIsCancelledWhenItsNodeHidesOrTheGamePauses) {
    touchDown(kInside);
    top->setVisible(false);
    touchMove(kInside);
    touchUp(kInside);
    // The child is still hidden, so this second touch goes to the parent. The pause cancels it,
    // and resuming does not bring it back.
    touchDown(kInside);
    director().pause();
    director().resume();
    touchUp(kInside);
    EXPECT_THAT(log, ElementsAre("top began", "top cancelled", "below began", "below cancelled"));
}

TEST_F(InputTest, ANodeRemovedDuringItsTouchHearsNoMore) {
    touchDown(kInside);
    // Unlike a hidden node, a removed one is not even told of a cancellation.
    top->removeFromParent();
    touchMove(kInside);
    touchUp(kInside);
    EXPECT_THAT(log, ElementsAre("top began"));
}

TEST_F(InputTest, KeysGoTopFirstUntilStopped) {
    pressBack();
    top->stops = true;
    pressBack();
    EXPECT_THAT(log, ElementsAre("top key", "below key", "top key"));
}

}  // namespace
}  // namespace engine

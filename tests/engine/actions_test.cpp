/*
 * Steps the engine frame by frame and checks what actions, easing curves and timers have done to
 * one node by then. Tests queue work with run() or schedule(), let time pass, and read the node or
 * the shared log. Sixty frames make a second, so 30 frames are 0.5 s. Callbacks append words to
 * the log, which therefore shows their order too.
 */
#include <gmock/gmock.h>

#include <thread>

#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ActionsTest : public EngineTest {
protected:
    Action note(std::string what) {
        return call([this, what = std::move(what)] { log.push_back(what); });
    }

    Node* node = scene().addChild(create<Node>());
    std::vector<std::string> log;
};

TEST_F(ActionsTest, LeftOverTimeCarriesOnSoAThousandMillisecondsTakeOneSecond) {
    int count = 0;
    // A frame lasts about 16.7 ms, so it has to complete 16 or 17 of these one-millisecond rounds,
    // with unused time passed from one delay to the next. At one delay a frame, the repeat would
    // take 1000 frames.
    node->run(sequence(repeat(sequence(delay(0.001f), call([&] { ++count; })), 1000), note("done")));
    frames(30);
    EXPECT_EQ(count, 500);
    frames(29);
    EXPECT_TRUE(log.empty());
    frames();
    EXPECT_EQ(count, 1000);
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(ActionsTest, ActionsWaitForTheirNodeToRunAndBeginAtTheNextStep) {
    const RefPtr<Node> outside = create<Node>();
    outside->run(call([&] {
        log.emplace_back("first");
        // Queued while actions are being stepped, so it begins a frame later, although node is
        // already in the scene.
        node->run(note("second"));
    }));
    frames(5);
    EXPECT_TRUE(log.empty());

    scene().addChild(outside);
    frames();
    EXPECT_THAT(log, ElementsAre("first"));
    frames();
    EXPECT_THAT(log, ElementsAre("first", "second"));
}

TEST_F(ActionsTest, SeveralMovesAddUp) {
    // At 0.25 s the jump is halfway, at its height of 200 plus half its rise of 40, so y is 220,
    // while the move has added 25 to x. Neither may overwrite the other's share.
    node->run(jumpTo(0.5f, {0, 40}, 200, 1));
    node->run(moveBy(1, {100, 0}));
    wait(0.25f);
    EXPECT_NEAR(node->getPosition().x, 25, 0.01);
    EXPECT_NEAR(node->getPosition().y, 220, 0.01);
    wait(0.75f);
    EXPECT_NEAR(node->getPosition().x, 100, 0.01);
    EXPECT_NEAR(node->getPosition().y, 40, 0.01);
}

TEST_F(ActionsTest, ASpawnLastsAsLongAsItsLongestPart) {
    // The spawn takes 0.2 s, or 12 frames, so after 11 the fade is over but the note is not
    // reached. The last scaling takes 6 more and undoes the first.
    node->run(sequence(spawn(fadeOut(0.1f), scaleBy(0.2f, 3)), note("done"), scaleBy(0.1f, 1.f / 3)));
    frames(11);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_TRUE(log.empty());
    frames();
    EXPECT_THAT(log, ElementsAre("done"));
    frames(6);
    EXPECT_FLOAT_EQ(node->getScale(), 1);
}

TEST_F(ActionsTest, ACallbackMayStopAnyActionItsOwnIncluded) {
    constexpr int kOwn = 1;
    constexpr int kOther = 2;
    const Action stopBoth = call([&] {
        // Stops the sequence that is running this callback, so "beside" and "after" are not
        // logged. Its replacement under the same tag starts a frame later, behind "untagged".
        node->stopAction(kOwn);
        node->stopAction(kOther);
        node->run(note("restarted"), kOwn);
    });
    node->run(sequence(spawn(stopBoth, note("beside")), note("after")), kOwn);
    node->run(note("other"), kOther);
    node->run(note("untagged"));
    frames(2);
    EXPECT_THAT(log, ElementsAre("untagged", "restarted"));
    EXPECT_FALSE(node->hasAction(kOwn));
}

TEST_F(ActionsTest, AnEndlessRepeatOfNothingRunsOnceAFrame) {
    // A note takes no time, so passing left-over time from round to round would go on without end.
    // The repeat has to yield after a round.
    node->run(repeatForever(note("tick")));
    frames(3);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(ActionsTest, RotateToTakesTheShorterWay) {
    node->setRotation(350);
    // The shorter way goes up 20 degrees to 370, so halfway is 360, not wrapped to 0.
    node->run(rotateTo(1, 10));
    wait(0.5f);
    EXPECT_NEAR(node->getRotation(), 360, 0.01);
}

TEST_F(ActionsTest, EasingCurves) {
    struct Case {
        const char* name;
        Action (*ease)(Action);
        float atQuarter;
        float atHalf;
    };
    const Case cases[] = {
        {"sine in", easeSineIn, 0.0761f, 0.2929f},
        {"cubic in", easeCubicIn, 0.0156f, 0.125f},
        {"cubic out", easeCubicOut, 0.5781f, 0.875f},
        {"quintic out", easeQuinticOut, 0.7627f, 0.9688f},
        {"circle out", easeCircleOut, 0.6614f, 0.866f},
        {"exponential out", easeExponentialOut, 0.8232f, 0.9688f},
        {"exponential in-out", easeExponentialInOut, 0.0156f, 0.5f},
        {"back in", easeBackIn, -0.0641f, -0.0877f},
        {"back out", easeBackOut, 0.8174f, 1.0877f},
        {"back in-out", easeBackInOut, -0.0997f, 0.5f},
        {"bounce out", easeBounceOut, 0.4727f, 0.7656f},
        {"elastic out", [](Action action) { return easeElasticOut(std::move(action)); }, 0.9116f, 1.0156f},
    };
    for (const Case& curve : cases) {
        SCOPED_TRACE(curve.name);
        node->setPosition({});
        // Moving x from 0 to 1 makes the position equal the curve's value, such as 0.25 cubed,
        // 0.0156, for cubic in.
        node->run(curve.ease(spawn(moveTo(1, {1, 0}))));
        wait(0.25f);
        EXPECT_NEAR(node->getPosition().x, curve.atQuarter, 0.001);
        wait(0.25f);
        EXPECT_NEAR(node->getPosition().x, curve.atHalf, 0.001);
        wait(0.5f);
        EXPECT_EQ(node->getPosition().x, 1);
    }
}

using TimersTest = ActionsTest;

TEST_F(TimersTest, ARepeatCountOfTwoIsThreeRunsAfterTheDelay) {
    std::vector<long> runFrames;
    const double start = now;
    // The delay sets the first run at 2 s, and two repeats follow at 7 and 12 s. The 30 s waited
    // would show a run too many.
    node->schedule("fetch", {.interval = 5, .repeats = 2, .delay = 2},
                   [&](float) { runFrames.push_back(std::lround((now - start) * 60)); });
    wait(30);
    EXPECT_THAT(runFrames, ElementsAre(2 * 60, 7 * 60, 12 * 60));
}

TEST_F(TimersTest, ATimerMayRemoveOrReplaceItselfAndUnkeyedTimersReplaceNothing) {
    node->schedule("key", {}, [&](float) {
        // Replaces the timer whose callback is still running and has yet to write "first", so that
        // callback must live until it returns.
        node->schedule("key", {}, [&](float) {
            node->unschedule("key");
            log.emplace_back("second");
        });
        log.emplace_back("first");
    });
    for (int i = 0; i < 2; ++i)
        node->schedule({}, {.interval = 0.1f, .repeats = 0}, [&](float) { log.emplace_back("once"); });
    wait(1);
    EXPECT_THAT(log, ElementsAre("first", "second", "once", "once"));
}

TEST_F(TimersTest, AFrameRunsInputActionsUpdatesTimersAndHandOversInThatOrder) {
    struct KeyListener : Node {
        std::function<void()> pressed;
        void onKeyReleased(KeyEvent&) override { pressed(); }
    };
    const auto noting = [this](const char* what) { return [this, what](auto...) { log.emplace_back(what); }; };
    std::thread([&] { scheduler().runOnEngineThread(noting("handed over")); }).join();
    node->schedule("timer", {}, noting("timer"));
    scheduler().scheduleUpdate(&log, 0, noting("update"));
    scheduler().scheduleUpdate(this, -5, noting("early update"));
    node->run(note("action"));
    KeyListener* listener = scene().addChild(create<KeyListener>());
    listener->pressed = noting("input");
    listener->setKeysEnabled(true);

    pressBack();
    EXPECT_THAT(log, ElementsAre("input", "action", "early update", "update", "timer", "handed over"));
}

TEST_F(TimersTest, APauseStopsTimeAndAStallCountsAsATenthOfASecond) {
    node->run(moveBy(1, {100, 0}));
    director().pause();
    wait(1);
    EXPECT_EQ(node->getPosition().x, 0);
    director().resume();
    // One step of 60 s is cut to 0.1 s, which moves the node 10 of its 100.
    director().step(60);
    EXPECT_NEAR(node->getPosition().x, 10, 0.01);
}

}  // namespace
}  // namespace engine

/*
 * Runs the real frame loop on a test window and feeds it SDL events. The fixture is also the
 * Application that the loop drives, and a Probe layer records touches, keys and draws.
 * runFrameLoop returns only when something ends it, so each test queues its events and its ending
 * first, as an action on the probe or through the background callbacks, and looks at the records
 * afterwards.
 */
#include "hosts/desktop/frame_loop.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <thread>

#include "tests/support/window_test.h"

namespace tresk {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Taken by value so that a temporary can be passed; SDL copies the event into its queue.
void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void pushWindowEvent(Uint8 change) {
    push({.window = {.type = SDL_WINDOWEVENT, .event = change}});
}

/// Notes its input and counts how often it is drawn.
struct Probe : Layer {
    bool hitTest(Vec2) const override { return true; }
    bool onTouchBegan(Touch& touch) override {
        touches.push_back(touch.location);
        return true;
    }
    void onTouchMoved(Touch& touch) override { touches.push_back(touch.location); }
    void onKeyReleased(KeyEvent& event) override { keys.push_back(event.key); }
    void draw(Canvas&, const DrawState&) const override { ++draws; }

    std::vector<Vec2> touches;
    std::vector<Key> keys;
    mutable int draws = 0;
};

class FrameLoopTest : public WindowTest, public Application {
protected:
    FrameLoopTest() {
        // A 400 x 100 window around a 100 x 50 scene gives a scale of 2, so the picture is 200
        // wide with a bar of 100 on either side.
        start({400, 100}, {100, 50});
        probe = scene().addChild(create<Probe>());
        probe->setTouchEnabled(true);
        probe->setKeysEnabled(true);
        // Clears out what opening the window left in the queue, so a test sees only its own
        // events.
        window->pollEvents();
    }

    GLContextAttrs initGLContextAttrs() const override { return {}; }
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {
        drawsAtChange.push_back(probe->draws);
        // The restore comes from another thread, since the loop's own actions cannot be relied on
        // while the window is in the background.
        player = std::jthread([] {
            std::this_thread::sleep_for(100ms);
            pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        });
    }
    void applicationWillEnterForeground() override {
        drawsAtChange.push_back(probe->draws);
        // Quits from an action, so the loop gets as far as one frame after coming back.
        probe->run(call([] { push({.type = SDL_QUIT}); }));
    }

    Probe* probe = nullptr;
    std::vector<int> drawsAtChange;
    // Declared last and so destroyed first: its thread is joined before the members above go away.
    std::jthread player;
};

TEST_F(FrameLoopTest, TheLeftButtonIsTheFingerWithinTheLetterboxAndEscIsBack) {
    const auto press = [](Uint8 button, int x) {
        push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = x, .y = 10}});
    };
    press(SDL_BUTTON_RIGHT, 120);
    // x 80 lies in the left bar, so no touch begins.
    press(SDL_BUTTON_LEFT, 80);
    // Window x 120 is 20 into the picture, which is 10 in the scene; y 10 from the top is 5 below
    // the upper edge at 50, hence 45.
    press(SDL_BUTTON_LEFT, 120);
    push({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 300, .y = 100}});
    // Two presses and one release, as from a key held down, must come out as a single Back.
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYDOWN, SDL_KEYUP}) {
        push({.key = {.type = type, .keysym = {.sym = SDLK_ESCAPE}}});
    }
    probe->run(call([] { director().end(); }));
    runFrameLoop(*window, *this);
    EXPECT_THAT(probe->touches, ElementsAre(Vec2{10, 45}, Vec2{100, 0}));
    EXPECT_THAT(probe->keys, ElementsAre(Key::Back));
}

TEST_F(FrameLoopTest, FramesKeepToTheAnimationIntervalThoughOnlyTheFirstIsShown) {
    probe->run(sequence(delay(0.25f), call([] { director().end(); })));
    runFrameLoop(*window, *this);
    // At 60 frames a second a quarter of a second is 15 frames, and three are allowed as slack. A
    // loop that did not wait would draw far more.
    EXPECT_LE(probe->draws, 18);
    EXPECT_EQ(window->countShownFrames(), 1);
}

TEST_F(FrameLoopTest, AnUncoveredResizedOrRestoredWindowIsShownTheFrameAgain) {
    std::vector<int> shown;
    auto next = [&](Uint8 change) {
        return sequence(delay(0.05f), call([&, change] {
                            // The count is taken before the event is pushed, so each entry shows
                            // the effect of the event before it, and the first shows only the
                            // opening frame.
                            shown.push_back(window->countShownFrames());
                            pushWindowEvent(change);
                        }));
    };
    probe->run(sequence(next(SDL_WINDOWEVENT_EXPOSED), next(SDL_WINDOWEVENT_SIZE_CHANGED),
                        next(SDL_WINDOWEVENT_RESTORED), delay(0.05f), call([&] {
                            shown.push_back(window->countShownFrames());
                            director().end();
                        })));
    runFrameLoop(*window, *this);
    EXPECT_THAT(shown, ElementsAre(1, 2, 3, 4));
}

TEST_F(FrameLoopTest, AMinimisedWindowIsInTheBackgroundAndDrawsNothing) {
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    runFrameLoop(*window, *this);
    // No frame is drawn before the window goes to the background or while it is there; the single
    // draw comes after the restore.
    EXPECT_THAT(drawsAtChange, ElementsAre(0, 0));
    EXPECT_EQ(probe->draws, 1);
}

}  // namespace
}  // namespace tresk

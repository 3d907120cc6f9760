/*
 * Drives the director from the desktop's clock: each pass polls the window, steps by the real time
 * since the last frame, draws, presents and sleeps until the next frame is due. A minimised window
 * diverts control into a nested wait that ends when it is restored or closing.
 */
#include "hosts/desktop/frame_loop.h"

#include <algorithm>
#include <thread>

#include "engine/director.h"
#include "engine/storage/key_value_store.h"

namespace tresk {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// A signal does not end the wait for an event, so the wait is cut into pieces.
constexpr std::chrono::milliseconds kBackgroundNap(250);

void waitInBackground(Window& window, Application& application) {
    application.applicationDidEnterBackground();
    while (window.isMinimised() && !window.isClosing()) {
        store().commit();
        window.pollEvents(kBackgroundNap);
    }
    if (!window.isClosing()) application.applicationWillEnterForeground();
}

}  // namespace

void runFrameLoop(Window& window, Application& application) {
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
    for (window.pollEvents(); !window.isClosing() && !director().hasEnded(); window.pollEvents()) {
        if (window.isMinimised()) {
            waitInBackground(window, application);
            // Leaves the minimised time out of the next step, which would otherwise cover the
            // whole pause.
            lastFrame = Clock::now();
            continue;
        }
        const Clock::time_point now = Clock::now();
        director().step(Seconds(now - lastFrame).count());
        lastFrame = now;
        director().draw();
        window.present();

        const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(director().getAnimationInterval()));
        // With a 16 ms interval and a due time of 100, the next is 116. If it is already 130, that
        // becomes the due time, so lost frames are not made up in a burst.
        due = std::max(due + interval, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace tresk

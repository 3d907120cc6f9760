#include <algorithm>

#include "engine/director.h"
#include "figures.h"
#include "tools/drive/driver.h"
#include "tools/drive/temp_dir.h"

namespace tresk::bench {
namespace {

/// Plays the game by its buttons, and measures every frame, step and drawing, from the moment that it is told to.
class Player {
public:
    /// Taps the first of the buttons that can be touched, twice a second, until the goal can be.
    bool playUntil(std::string_view goal, std::initializer_list<std::string_view> buttons) {
        constexpr int kMostTries = 200;
        for (int tries = 0; tries < kMostTries; ++tries) {
            for (int frame = 0; frame < Driver::kFramesPerSecond / 2; ++frame) runFrame([this] { game_.frame(); });
            if (game_.findTouchable(goal)) return true;
            const auto button = std::ranges::find_if(buttons, [this](auto name) { return game_.findTouchable(name); });
            if (button != buttons.end()) tap(*button);
        }
        return false;
    }

    void tap(std::string_view button) {
        const Vec2 point = game_.findTouchable(button)->getWorldBounds().center();
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            runFrame([&] { game_.touch(phase, point); });
        }
    }

    void startMeasuring() {
        frames = {};
        mostDrawCalls = 0;
    }

    Timings frames;
    int mostDrawCalls = 0;

private:
    void runFrame(auto&& step) {
        frames.measure([&] {
            step();
            director().draw();
        });
        mostDrawCalls = std::max(mostDrawCalls, director().getDrawCalls());
    }

    TempDir dataDir_;
    Driver game_{{.desktop = {.dataDir = dataDir_.path()}}};
};

/// From the fade to the table, through the deal, the arranging and the results, to the offer of the next match.
void playFourSeatMatch(benchmark::State& state) {
    Player player;
    if (!player.playUntil("ButtonFlightNow", {"ButtonReceive", "ButtonGetGold", "ButtonClose", "PanelRoom4"})) {
        return state.SkipWithError("the ticket board did not open");
    }
    player.tap("ButtonFlightNow");
    player.startMeasuring();
    for (auto _ : state) {
        if (!player.playUntil("ButtonContinue", {"ButtonDone", "ButtonAutoVask"})) {
            return state.SkipWithError("the match did not end");
        }
    }
    report("frame of a four-seat match, 99th percentile", player.frames.percentile(99), Unit::Milliseconds, 1);
    report("frame of a four-seat match, worst", player.frames.worst(), Unit::Milliseconds);
    report("draw calls in a frame of a four-seat match, most", player.mostDrawCalls, Unit::Count, 60);
}
BENCHMARK(playFourSeatMatch)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tresk::bench

#include <GLES2/gl2.h>

#include <map>

#include "engine/director.h"
#include "engine/render/canvas.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_frame.h"
#include "engine/storage/files.h"
#include "figures.h"
#include "hosts/desktop/os.h"
#include "tools/drive/driver.h"
#include "tools/drive/temp_dir.h"

namespace tresk::bench {
namespace {

constexpr Size kScreen{1280, 720};
constexpr int kRepeats = 15;
constexpr char kOpaquePicture[] = "background/lobby.jpg";
/// Twice as much as the screen holds.
constexpr double kMostScreens = 4;
constexpr double kMostScreensUnderAPopup = 5;
constexpr double kMostCost = 6;
/// Long enough for every decoration to have moved.
constexpr double kRedrawSeconds = 3;
/// Lights, lanterns, glows, turning rays and a count-down, far apart.
constexpr char kDecorations[] = "../examples/remote-config.json";
constexpr double kMostRedrawnAtRest = 0.06;
constexpr double kMostRedrawnDecorated = 0.4;

/// Draws and waits for the last pixel: the whole of a frame's cost, whichever threads the driver draws on.
double timeDrawing(auto&& draw) {
    const double start = processSeconds();
    draw();
    glFinish();
    return processSeconds() - start;
}

double drawOpaquePicture(Canvas& canvas, const SpriteFrame& picture) {
    return timeDrawing([&] {
        canvas.beginFrame(director().getWinSize());
        canvas.drawFrame(picture, {{}, director().getWinSize()}, {}, kWhite);
        canvas.endFrame();
    });
}

/// Each screen of a four-seat match as a player reaches it, from the first start on.
class Visit {
public:
    /// Unless it retains frames, every frame is drawn whole, as the first of a screen is.
    explicit Visit(bool retainsFrames = false, std::string remoteConfig = {})
        : game_({.desktop = {.size = kScreen, .dataDir = dataDir_.path(), .remoteConfig = std::move(remoteConfig)},
                 .render = true}),
          canvas_(director().platform().renderer) {
        if (auto* renderer = dynamic_cast<GlRenderer*>(&director().platform().renderer))
            renderer->setRetainsFrames(retainsFrames);
    }

    /// Takes the gifts and closes the greetings.
    void enterIdleLobby() {
        tap("ButtonGetGold");
        wait(2);
        while (tap("ButtonClose") || tap("ButtonReceive")) wait(2);
    }

    /// Runs frames until the button can be touched, then lets the screen settle.
    bool waitFor(std::string_view button) {
        constexpr int kMostSeconds = 30;
        for (int frame = 0; frame < kMostSeconds * Driver::kFramesPerSecond; ++frame) {
            if (game_.findTouchable(button)) {
                game_.wait(1);
                return true;
            }
            game_.frame();
        }
        return false;
    }

    bool tap(std::string_view button) {
        const Node* widget = game_.findTouchable(button);
        if (widget) game_.tap(widget->getWorldBounds().center());
        return widget != nullptr;
    }

    void wait(double seconds) { game_.wait(seconds); }

    /// The frame as it stands, drawn again and again, beside the picture drawn as often.
    void measure(const std::string& screen, double mostScreens) {
        const RefPtr<SpriteFrame> picture = spriteFrames().findPicture(kOpaquePicture);
        if (!picture) return;
        Timings frames;
        Timings pictures;
        for (int repeat = 0; repeat < kRepeats; ++repeat) {
            frames.add(timeDrawing([] { director().draw(); }));
            const double seconds = drawOpaquePicture(canvas_, *picture);
            pictures.add(seconds);
            allPictures_.add(seconds);
        }
        report("fill of " + screen + ", screens", director().getFilledPixels() / (kScreen.width * kScreen.height),
               Unit::Count, mostScreens);
        report("software cost of " + screen + ", pictures", frames.percentile(50) / pictures.percentile(50),
               Unit::Count, kMostCost);
    }

    void reportPicture() const {
        report("software cost of one full-screen picture, median", allPictures_.percentile(50), Unit::Milliseconds);
    }

    /// What the frames of a few seconds redraw, as a player sees them.
    void measureRedrawing(const std::string& screen, double mostScreens) {
        auto& renderer = dynamic_cast<GlRenderer&>(director().platform().renderer);
        double pixels = 0;
        double fromUnderlays = 0;
        Timings frames;
        const auto count = static_cast<int>(kRedrawSeconds * Driver::kFramesPerSecond);
        for (int frame = 0; frame < count; ++frame) {
            game_.frame();
            // As a window has it: drawn aside, then put where it is shown.
            frames.add(timeDrawing([&] {
                director().draw();
                renderer.showFrame(false);
            }));
            pixels += renderer.getRedrawnPixels();
            fromUnderlays += renderer.getPixelsFromUnderlays();
        }
        report("redrawn a frame, " + screen + ", screens", pixels / count / (kScreen.width * kScreen.height),
               Unit::Count, mostScreens);
        report("from an underlay, " + screen + ", screens", fromUnderlays / count / (kScreen.width * kScreen.height),
               Unit::Count);
        report("software cost of a frame, " + screen + ", mean", frames.mean(), Unit::Milliseconds);
    }

private:
    TempDir dataDir_;
    Driver game_;
    Canvas canvas_;
    Timings allPictures_;
};

/// How much a frame fills, and what that costs a software rasteriser on one thread (set in main()), against the
/// cheapest frame that covers the screen.
void fillScreens(benchmark::State& state) {
    for (auto _ : state) {
        Visit visit;
        if (!visit.waitFor("ButtonGetGold")) return state.SkipWithError("the first-start gift did not open");
        visit.measure("the gift over the lobby", kMostScreensUnderAPopup);
        visit.enterIdleLobby();
        visit.measure("the idle lobby", kMostScreens);

        if (!visit.tap("PanelRoom4")) return state.SkipWithError("the four-seat city could not be chosen");
        if (!visit.waitFor("ButtonFlightNow")) return state.SkipWithError("the ticket board did not open");
        visit.measure("the ticket board", kMostScreensUnderAPopup);

        if (!visit.tap("ButtonFlightNow")) return state.SkipWithError("the ticket board could not be left");
        if (!visit.waitFor("ButtonAutoVask")) return state.SkipWithError("the arranging did not begin");
        if (!visit.tap("ButtonAutoVask")) return state.SkipWithError("the hand could not be arranged");
        visit.wait(2);
        visit.measure("the arranging at four seats", kMostScreens);

        // Halfway through the comparison of the rows.
        if (!visit.tap("ButtonDone")) return state.SkipWithError("the arranging could not be done");
        visit.wait(5.2);
        visit.measure("the results at four seats", kMostScreens);
        visit.reportPicture();
    }
}
BENCHMARK(fillScreens)->Iterations(1)->Unit(benchmark::kMillisecond);

/// How much of the screen a frame draws again when it is drawn aside, with the screen's own changes only.
void redrawScreens(benchmark::State& state) {
    const std::optional<std::string> decorations = readWholeFile(os::findResourceDir() / kDecorations);
    if (!decorations) return state.SkipWithError("the example configuration cannot be read");
    for (auto _ : state) {
        {
            Visit idle(true);
            if (!idle.waitFor("ButtonGetGold")) return state.SkipWithError("the first-start gift did not open");
            idle.enterIdleLobby();
            idle.measureRedrawing("idle lobby", kMostRedrawnAtRest);
        }
        Visit decorated(true, *decorations);
        if (!decorated.waitFor("ButtonGetGold")) return state.SkipWithError("the first-start gift did not open");
        // The cities behind come to rest after the greeting.
        decorated.wait(1);
        decorated.measureRedrawing("decorated lobby and greeting", kMostRedrawnDecorated);
    }
}
BENCHMARK(redrawScreens)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tresk::bench

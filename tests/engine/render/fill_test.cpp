/*
 * Draws rectangles on a canvas with a null renderer and compares the canvas's count of filled
 * pixels with areas worked out by hand. A case pairs a drawing with its expected count, and
 * expectFills() draws the cases as successive frames. Pixels drawn twice count twice, unless a
 * later opaque quad lets the canvas leave the earlier one out. The sums in the cases follow the
 * order of drawing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <span>

#include "engine/render/canvas.h"
#include "engine/render/null_renderer.h"

namespace engine {
namespace {

// A full fill counts 20,000 pixels.
constexpr Size kSurface{200, 100};
constexpr Color kGrey{128, 128, 128};
// Half transparent, so it cannot hide what lies beneath it.
constexpr Color kGlass{128, 128, 128, 128};

Transform turned(float degrees, Vec2 about) {
    const float radians = degrees * kRadiansPerDegree;
    const Transform moved{1, 0, 0, 1, about.x, about.y};
    const Transform back{1, 0, 0, 1, -about.x, -about.y};
    // The rightmost factor applies first: the point goes to the origin, the turn happens there,
    // and the point goes back.
    return moved * Transform{std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0} * back;
}

struct Case {
    const char* name;
    std::function<void(Canvas&)> draw;
    double filled;
};

// The cases share one canvas, so a count or clip left over from one frame would spoil the next.
void expectFills(std::span<const Case> cases) {
    NullRenderer renderer;
    Canvas canvas(renderer);
    for (const auto& [name, draw, filled] : cases) {
        canvas.beginFrame(kSurface);
        draw(canvas);
        canvas.endFrame();
        EXPECT_NEAR(canvas.getFilledPixels(), filled, 0.5) << name;
    }
}

TEST(Fill, CountsWhatTheClipsTheMasksAndTheSurfaceLeave) {
    // Half the diagonal of an 80 by 80 square, about 56.6.
    const float diagonal = 40 * std::numbers::sqrt2_v<float>;
    const Case cases[] = {
        {"inside",
         [](Canvas& canvas) {
             canvas.fillRect({{10, 10}, {30, 20}}, {}, kGrey);
         },
         600},
        {"twice",
         [](Canvas& canvas) {
             // Glass over glass hides nothing, so 600 counts twice.
             canvas.fillRect({{10, 10}, {30, 20}}, {}, kGlass);
             canvas.fillRect({{10, 10}, {30, 20}}, {}, kGlass);
         },
         1200},
        {"half off the surface",
         [](Canvas& canvas) {
             // The surface keeps x from 0 to 20 and y from 50 to 100, which is 20 times 50.
             canvas.fillRect({{-20, 50}, {40, 100}}, {}, kGrey);
         },
         1000},
        {"clear",
         [](Canvas& canvas) {
             canvas.fillRect({{10, 10}, {30, 20}}, {}, kTransparent);
         },
         0},
        {"turned inside",
         [](Canvas& canvas) {
             canvas.fillRect({{80, 30}, {40, 40}}, turned(45, {100, 50}), kGrey);
         },
         1600},
        // The diamond's top and bottom corners stick out of the surface by 40 sqrt 2 - 50.
        {"turned past the edges",
         [](Canvas& canvas) {
             // A corner that sticks out by h is a right-angled triangle of area h squared, and
             // there are two, each about 6.57 high.
             canvas.fillRect({{60, 10}, {80, 80}}, turned(45, {100, 50}), kGrey);
         },
         6400 - 2 * std::pow(40 * std::numbers::sqrt2 - 50, 2)},
        {"turned and clipped to its right half",
         [=](Canvas& canvas) {
             // The clip starts at the square's centre, so half of its 1600 pixels remain.
             canvas.pushClip({{100, 0}, {100, 100}});
             canvas.fillRect({{80, 30}, {40, 40}}, turned(45, {100, 50}), kGrey);
             canvas.popClip();
         },
         800},
        {"big, turned and clipped to a square inside it",
         [=](Canvas& canvas) {
             canvas.pushClip({{90, 40}, {20, 20}});
             // The square's sides are about 113 long, so even turned it covers the whole clip, and
             // 20 times 20 pixels count.
             canvas.fillRect({{100 - diagonal, 50 - diagonal}, {2 * diagonal, 2 * diagonal}}, turned(30, {100, 50}),
                             kGrey);
             canvas.popClip();
         },
         400},
        // The mask's own pixels count, and the content reaches no further than the mask.
        {"in a mask",
         [](Canvas& canvas) {
             // The shape counts when the mask is raised and again when it is lowered, with the
             // content cut to the same 400 pixels between.
             canvas.beginMask(0, false);
             canvas.fillRect({{10, 10}, {20, 20}}, {}, kWhite);
             canvas.applyMask();
             canvas.fillRect({{0, 0}, {200, 100}}, {}, kGrey);
             canvas.endMask();
         },
         400 + 400 + 400},
        {"in nested masks",
         [](Canvas& canvas) {
             canvas.beginMask(0, false);
             canvas.fillRect({{10, 10}, {20, 20}}, {}, kWhite);
             canvas.applyMask();
             canvas.beginMask(0, false);
             // The outer mask cuts this shape to x from 20 to 30 and y from 10 to 30, so raising,
             // content and lowering take 200 each, between the outer mask's two fills of 400.
             canvas.fillRect({{20, 0}, {100, 100}}, {}, kWhite);
             canvas.applyMask();
             canvas.fillRect({{0, 0}, {200, 100}}, {}, kGrey);
             canvas.endMask();
             canvas.endMask();
         },
         400 + 200 + 200 + 200 + 400},
        // An inverted mask cuts its shape out and puts it back, and takes nothing from the bounds.
        {"in an inverted mask",
         [](Canvas& canvas) {
             canvas.pushClip({{0, 0}, {100, 100}});
             canvas.beginMask(0, true);
             canvas.fillRect({{10, 10}, {20, 20}}, {}, kWhite);
             canvas.applyMask();
             // The content counts as the full 10,000 pixels of the clip, for the 400 cut out by
             // the mask are not subtracted.
             canvas.fillRect({{0, 0}, {200, 100}}, {}, kGrey);
             canvas.endMask();
             canvas.popClip();
         },
         400 + 10'000 + 400},
        // Inside another at the same level, it raises everything else instead.
        {"in an inverted mask in an inverted mask",
         [](Canvas& canvas) {
             canvas.beginMask(0, true);
             canvas.fillRect({{10, 10}, {20, 20}}, {}, kWhite);
             canvas.applyMask();
             // The outer cut takes 400. The inner mask then raises the whole surface, 20,000, and
             // fills its shape, 400. The content adds 10,000, a fill of 20,000 undoes the raise,
             // and the outer shape is put back for 400.
             canvas.beginMask(0, true);
             canvas.fillRect({{50, 10}, {20, 20}}, {}, kWhite);
             canvas.applyMask();
             canvas.fillRect({{0, 0}, {100, 100}}, {}, kGrey);
             canvas.endMask();
             canvas.endMask();
         },
         400 + 20'000 + 400 + 10'000 + 20'000 + 400},
    };
    expectFills(cases);
}

TEST(Fill, LeavesOutWhatLaterOpaqueQuadsHide) {
    const Case cases[] = {
        // Masks before it too, for none is open when an unmasked quad is drawn.
        {"the surface covered",
         [](Canvas& canvas) {
             canvas.fillRect({{10, 10}, {30, 20}}, {}, kGlass);
             canvas.beginMask(0, false);
             canvas.fillRect({{10, 10}, {20, 20}}, {}, kWhite);
             canvas.applyMask();
             canvas.fillRect({{0, 0}, {200, 100}}, {}, kGrey);
             canvas.endMask();
             // This covers the whole surface and counts 20,000 after clipping. What came before
             // drops out, while the glass drawn after it adds its 600.
             canvas.fillRect({{-10, -10}, {300, 300}}, {}, kGrey);
             canvas.fillRect({{10, 10}, {30, 20}}, {}, kGlass);
         },
         20'000 + 600},
        {"a band covered",
         [](Canvas& canvas) {
             canvas.fillRect({{0, 0}, {200, 100}}, {}, kGlass);
             canvas.fillRect({{10, 60}, {30, 20}}, {}, kGlass);
             // Cuts the first glass to its other half, 10,000, and hides the second, which spans y
             // from 60 to 80, entirely.
             canvas.fillRect({{0, 50}, {200, 50}}, {}, kGrey);
         },
         10'000 + 10'000},
        {"a corner covered",
         [](Canvas& canvas) {
             canvas.fillRect({{0, 0}, {100, 100}}, {}, kGlass);
             // What stays visible of the glass is L-shaped, not a rectangle, so it counts in full.
             canvas.fillRect({{50, 50}, {150, 50}}, {}, kGrey);
         },
         10'000 + 7500},
        {"covered by two",
         [](Canvas& canvas) {
             canvas.fillRect({{0, 0}, {100, 100}}, {}, kGlass);
             canvas.fillRect({{0, 0}, {50, 100}}, {}, kGrey);
             // The first cover leaves a rectangle of the glass, 50 by 100, and this one hides
             // that, so just the two covers count.
             canvas.fillRect({{50, 0}, {50, 100}}, {}, kGrey);
         },
         10'000},
        {"covered by glass",
         [](Canvas& canvas) {
             canvas.fillRect({{0, 0}, {100, 100}}, {}, kGlass);
             canvas.fillRect({{0, 0}, {200, 100}}, {}, kGlass);
         },
         30'000},
        {"covered by a turned square",
         [](Canvas& canvas) {
             canvas.fillRect({{90, 40}, {20, 20}}, {}, kGlass);
             // A turned quad does not serve as a cover, even though the small square lies wholly
             // inside it.
             canvas.fillRect({{60, 10}, {80, 80}}, turned(10, {100, 50}), kGrey);
         },
         400 + 6400},
        {"covered inside a mask",
         [](Canvas& canvas) {
             canvas.fillRect({{0, 0}, {100, 100}}, {}, kGlass);
             canvas.beginMask(0, false);
             canvas.fillRect({{0, 0}, {200, 100}}, {}, kWhite);
             canvas.applyMask();
             // A quad in a mask does not hide what came before, even where the mask's shape fills
             // the surface. Shape, content and shape again make three times 20,000.
             canvas.fillRect({{0, 0}, {200, 100}}, {}, kGrey);
             canvas.endMask();
         },
         10'000 + 3 * 20'000},
        {"a turned quad inside a cover",
         [](Canvas& canvas) {
             // A turned quad can still be hidden: its corners reach about 14 from the centre, well
             // within the cover.
             canvas.fillRect({{90, 40}, {20, 20}}, turned(30, {100, 50}), kGlass);
             canvas.fillRect({{50, 0}, {100, 100}}, {}, kGrey);
         },
         10'000},
    };
    expectFills(cases);
}

}  // namespace
}  // namespace engine

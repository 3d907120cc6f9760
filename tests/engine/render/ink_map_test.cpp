#include "engine/render/ink_map.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

/// A picture of `side` texels, clear but for a disc of that radius in the middle.
Image makeDisc(int side, float radius) {
    Image image{side, side};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool inside = std::hypot(x + 0.5f - side / 2.f, y + 0.5f - side / 2.f) < radius;
            image.pixels.insert(image.pixels.end(), {255, 255, 255, static_cast<std::uint8_t>(inside ? 255 : 0)});
        }
    }
    return image;
}

/// The corners of the whole picture drawn `side` pixels wide about `centre`, turned by `degrees`.
std::vector<Vertex> turned(Vec2 centre, float side, float degrees, Rect source = {{0, 0}, {1, 1}}) {
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    const auto corner = [&](float x, float y, float u, float v) {
        const Vec2 offset{x * side / 2, y * side / 2};
        const Vec2 place{offset.x * std::cos(angle) - offset.y * std::sin(angle),
                         offset.x * std::sin(angle) + offset.y * std::cos(angle)};
        return Vertex{centre + place, {u, v}, kWhite, 0};
    };
    return {corner(-1, -1, source.left(), source.bottom()), corner(1, -1, source.right(), source.bottom()),
            corner(-1, 1, source.left(), source.top()), corner(1, 1, source.right(), source.top())};
}

TEST(InkMap, ADiscTurnedReachesNoFartherThanItsOwnBoundsWhileItsCornersDo) {
    // 128 texels drawn at 100 pixels, with a disc of 40 texels' radius: 31 pixels, and up to two cells and a half more
    // for the cell around each inked one and for where the cells fall. Turned by 45 degrees, the square is 141 pixels
    // across.
    const InkMap ink(makeDisc(128, 40));
    constexpr float kMost = (40 + 2.5f * InkMap::kCell) * 100 / 128;
    for (const float degrees : {0.f, 10.f, 30.f, 45.f, 80.f}) {
        const std::optional<Rect> reach = ink.findReach(turned({200, 100}, 100, degrees));
        ASSERT_TRUE(reach) << degrees;
        EXPECT_LE(reach->size.width, 2 * kMost) << degrees;
        EXPECT_LE(reach->size.height, 2 * kMost) << degrees;
        // The disc itself is always within.
        EXPECT_TRUE(encloses(*reach, {{200 - 31, 100 - 31}, {62, 62}})) << degrees;
    }
}

TEST(InkMap, TellsNothingWhereItCannotAndNoReachForAClearPart) {
    const InkMap ink(makeDisc(128, 20));
    // The corner of the picture holds no ink.
    const std::optional<Rect> clearCorner = ink.findReach(turned({50, 50}, 40, 0, {{0, 0}, {0.25f, 0.25f}}));
    ASSERT_TRUE(clearCorner);
    EXPECT_TRUE(isEmpty(*clearCorner));
    // Shrunk to a quarter, smaller levels are read.
    EXPECT_FALSE(ink.findReach(turned({50, 50}, 32, 20)));
    // Beyond the picture's edge, its outermost texels are drawn again.
    EXPECT_FALSE(ink.findReach(turned({50, 50}, 40, 0, {{-0.5f, 0}, {1, 1}})));
    std::vector<Vertex> skewed = turned({50, 50}, 100, 0);
    skewed[3].position.x += 10;
    EXPECT_FALSE(ink.findReach(skewed));
    // A damaged picture has no ink at all.
    EXPECT_TRUE(isEmpty(*InkMap(Image{16, 16}).findReach(turned({50, 50}, 40, 0))));
}

}  // namespace
}  // namespace engine

/*
 * Builds records of draw calls by hand and checks what they tell about a frame. Comparing two
 * records gives rectangles that hold the differences between them, so an unchanged part of the
 * surface can be left alone. A record also picks out the quads of a call that reach an area, and
 * tells whether the calls from a given place on use the stencil there.
 */
#include "engine/render/frame_record.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {
namespace {

using testing::UnorderedElementsAreArray;

constexpr Rect kSurface{{0, 0}, {1000, 500}};

// Four vertices make a quad, beginning with the corner at its left and bottom. The checks on
// vertices[0] and vertices[4] below rely on that order.
std::vector<Vertex> quad(Rect area, float slot = 0) {
    const auto corner = [&](float x, float y) { return Vertex{{x, y}, {}, kWhite, slot}; };
    return {corner(area.left(), area.bottom()), corner(area.right(), area.bottom()), corner(area.left(), area.top()),
            corner(area.right(), area.top())};
}

/// One call for each list of quads.
FrameRecord record(const std::vector<std::vector<Rect>>& calls, Rect clip = kSurface, bool blends = true) {
    FrameRecord frame;
    // The textures and vertices are local while the record is returned and read later, so the
    // record has to keep its own.
    const unsigned textures[] = {7};
    for (const auto& areas : calls) {
        std::vector<Vertex> vertices;
        for (const Rect& area : areas) {
            const auto corners = quad(area);
            vertices.insert(vertices.end(), corners.begin(), corners.end());
        }
        frame.add({vertices, textures, clip, {}, blends});
    }
    return frame;
}

TEST(FrameRecord, FindsRectanglesAroundWhatEitherFrameDrawsAndTheOtherDoesNot) {
    const Rect a{{10, 10}, {20, 20}};
    // The fractions show that changes grow outward to whole pixels: 30.5 by 20.25 becomes 31 by
    // 21.
    const Rect b{{500, 250}, {30.5f, 20.25f}};
    const Rect c{{900, 0}, {10, 10}};
    // Near a, but drawn after b.
    const Rect d{{60, 10}, {20, 20}};
    const std::vector<std::vector<Rect>> base{{a, b}, {c, d}};
    const Rect grownA{{10, 10}, {20, 21}};
    const Rect grownC{{900, 0}, {10, 11}};
    const Rect grownD{{60, 10}, {20, 21}};
    // Moving b up by 10 changes y from 250 to 280.25, which gives a height of 31. Where a and d
    // both change, their rectangles join into one from x 10 to 80, since b lies far away although
    // it is drawn between them.
    const struct {
        const char* name;
        FrameRecord next;
        std::vector<Rect> changes;
    } cases[] = {
        {"the same", record(base), {}},
        {"one moved", record({{a, {{500, 260}, {30.5f, 20.25f}}}, {c, d}}), {{{500, 250}, {31, 31}}}},
        {"one more", record({{a, b}, {c, d, {{0, 490}, {5, 5}}}}), {{{0, 490}, {5, 5}}}},
        {"one fewer", record({{a}, {c, d}}), {{{500, 250}, {31, 21}}}},
        // What is drawn between two changes is left alone, unless it lies between them on the surface too.
        {"the first and the last changed", record({{grownA, b}, {grownC, d}}), {grownA, grownC}},
        {"two changed near each other", record({{grownA, b}, {c, grownD}}), {{{10, 10}, {70, 21}}}},
        {"drawn otherwise", record(base, kSurface, false), {{{10, 10}, {70, 20}}, {{500, 250}, {31, 21}}, c}},
        // What lies outside its clip draws nothing, but it did before.
        {"clipped otherwise", record(base, {{0, 0}, {600, 300}}), {{{10, 10}, {70, 20}}, {{500, 250}, {31, 21}}, c}},
    };
    const FrameRecord before = record(base);
    for (const auto& [name, next, changes] : cases) {
        EXPECT_THAT(before.findChanges(next), UnorderedElementsAreArray(changes)) << name;
    }

    // What a quad changes lies inside its clip.
    const Rect clip{{0, 0}, {520, 260}};
    EXPECT_THAT(record(base, clip).findChanges(record({{a, {{500, 260}, {30.5f, 20.25f}}}, {c, d}}, clip)),
                testing::ElementsAre(Rect{{500, 250}, {20, 10}}));
}

TEST(FrameRecord, ChangesHoldWhatTwoOverlappingQuadsDrawnTheOtherWayRoundChange) {
    const Rect under{{100, 100}, {50, 50}};
    const Rect over{{120, 120}, {50, 50}};
    const Rect apart{{800, 100}, {50, 50}};
    // Both frames hold the same three quads, so a comparison that ignored their order would find
    // nothing. The two that overlap share x and y from 120 to 150, and that square looks
    // different.
    const std::vector<Rect> changes =
        record({{under}, {apart}, {over}}).findChanges(record({{over}, {apart}, {under}}));
    EXPECT_TRUE(std::ranges::any_of(changes, [&](Rect rect) { return encloses(rect, {{120, 120}, {30, 30}}); }));
}

TEST(FrameRecord, AChangeThatReachesIntoAnotherIsCutBackToWhatTheOtherDoesNotHold) {
    const Rect strip{{0, 400}, {1000, 100}};
    const Rect box{{100, 300}, {200, 150}};
    const Rect inside{{400, 420}, {50, 50}};
    const Rect moved{{101, 300}, {200, 150}};
    const Rect raised{{400, 421}, {50, 50}};
    // The strip disappears and changes y from 400 to 500. The box's change spans x from 100 to 301
    // and y from 300 to 450, so 201 by 100 remains outside the strip. The small square's change
    // lies wholly within the strip and adds no rectangle.
    const std::vector<Rect> changes = record({{strip}, {box}, {inside}}).findChanges(record({{moved}, {raised}}));
    EXPECT_THAT(changes, UnorderedElementsAreArray({strip, Rect{{100, 300}, {201, 100}}}));
}

TEST(FrameRecord, ManyChangesFarApartAreJoinedIntoAFewThatHoldThemAll) {
    constexpr Rect kLarge{{0, 0}, {1500, 1500}};
    std::vector<Rect> areas;
    std::vector<Rect> moved;
    // Makes a grid of 5 by 5 squares with gaps of 200, in which each square moves by one pixel, so
    // there are 25 separate changes.
    for (float y = 0; y < kLarge.size.height; y += 300) {
        for (float x = 0; x < kLarge.size.width; x += 300) {
            areas.push_back({{x, y}, {100, 100}});
            moved.push_back({{x + 1, y}, {100, 100}});
        }
    }
    const std::vector<Rect> changes = record({areas}, kLarge).findChanges(record({moved}, kLarge));
    EXPECT_LE(changes.size(), FrameRecord::kMostChanges);
    for (std::size_t index = 0; index < areas.size(); ++index) {
        // One rectangle has to hold both the old and the new place of a square.
        EXPECT_TRUE(std::ranges::any_of(changes, [&](Rect rect) {
            return encloses(rect, areas[index]) && encloses(rect, moved[index]);
        })) << index;
    }
}

TEST(FrameRecord, GivesBackTheCallsAsTheyCameOrOnlyTheirQuadsThatReachAnArea) {
    const FrameRecord frame = record({{{{1, 2}, {3, 4}}}, {{{5, 6}, {7, 8}}, {{9, 10}, {11, 12}}}});
    ASSERT_EQ(frame.size(), 2);
    EXPECT_EQ(frame[0].vertices.size(), 4);
    EXPECT_EQ(frame[1].vertices.size(), 8);
    EXPECT_EQ(frame[1].vertices[4].position, (Vec2{9, 10}));
    EXPECT_EQ(frame[1].textures[0], 7);

    // The first quad ends at the area's edge; the third is clipped away where it would reach the area.
    const FrameRecord clipped =
        record({{{{0, 0}, {10, 10}}, {{15, 0}, {10, 10}}, {{40, 0}, {10, 10}}}}, {{0, 0}, {35, 100}});
    std::vector<Vertex> kept;
    // The area spans x from 10 to 60. The quad from 15 to 25 is kept whole, though the area is
    // just 5 high, and the third starts at 40, beyond the clip's end at 35.
    const DrawCall part = clipped.within(0, {{10, 0}, {50, 5}}, kept);
    ASSERT_EQ(part.vertices.size(), 4);
    EXPECT_EQ(part.vertices[0].position, (Vec2{15, 0}));
    EXPECT_EQ(part.clip, (Rect{{0, 0}, {35, 100}}));
    EXPECT_EQ(part.textures[0], 7);
}

TEST(FrameRecord, TellsWhetherWhatIsDrawnFromAPlaceInAnAreaLooksAtTheStencil) {
    const unsigned textures[] = {7};
    const Rect picture{{0, 0}, {100, 100}};
    const Rect shape{{200, 0}, {50, 50}};
    FrameRecord frame;
    frame.add({quad(picture), textures, kSurface, {}, true});
    // Raising and lowering use the stencil as much as the masked quad between them does.
    frame.add({quad(shape), textures, kSurface, {.mode = Stencil::Mode::Raise}, true});
    frame.add({quad({{210, 10}, {30, 30}}), textures, kSurface, {.level = 1}, true});
    frame.add({quad(shape), textures, kSurface, {.level = 1, .mode = Stencil::Mode::Lower}, true});
    frame.add({quad({{0, 200}, {50, 50}}), textures, kSurface, {.hasCuts = true}, true});
    frame.add({quad({{300, 300}, {50, 50}}), textures, kSurface, {}, true});
    // The place is the index of the first call that counts. From 4 on, the quad with cuts still
    // makes the answer true where it reaches the area; from 5 on, a plain quad is left. Place 6 is
    // past the last call and finds nothing.
    const struct {
        std::size_t place;
        Rect area;
        bool uses;
    } cases[] = {
        {0, picture, false},
        {0, shape, true},
        // After the mask, none but the picture cut out of its level looks at the counts.
        {4, shape, false},
        {4, {{0, 150}, {400, 400}}, true},
        {5, {{0, 150}, {400, 400}}, false},
        {6, kSurface, false},
    };
    for (const auto& test : cases) EXPECT_EQ(frame.usesStencilFrom(test.place, test.area), test.uses) << test.place;
}

}  // namespace
}  // namespace engine

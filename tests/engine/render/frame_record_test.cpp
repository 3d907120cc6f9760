#include "engine/render/frame_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace engine {
namespace {

constexpr Rect kSurface{{0, 0}, {200, 100}};

std::vector<Vertex> quad(Rect area, float slot = 0) {
    const auto corner = [&](float x, float y) { return Vertex{{x, y}, {}, kWhite, slot}; };
    return {corner(area.left(), area.bottom()), corner(area.right(), area.bottom()), corner(area.left(), area.top()),
            corner(area.right(), area.top())};
}

/// One call for each list of quads.
FrameRecord record(const std::vector<std::vector<Rect>>& calls, Rect clip = kSurface, bool blends = true) {
    FrameRecord frame;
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

TEST(FrameRecord, FindsTheBoundsOfWhatEitherFrameDrawsAndTheOtherDoesNot) {
    const Rect a{{10, 10}, {20, 20}};
    const Rect b{{100, 50}, {30.5f, 20.25f}};
    const Rect c{{150, 0}, {10, 10}};
    const std::vector<std::vector<Rect>> base{{a, b}, {c}};
    const struct {
        const char* name;
        FrameRecord next;
        Rect changes;
    } cases[] = {
        {"the same", record(base), {}},
        {"one moved", record({{a, {{100, 60}, {30.5f, 20.25f}}}, {c}}), {{100, 50}, {31, 31}}},
        {"one more", record({{a, b}, {c, {{0, 90}, {5, 5}}}}), {{0, 90}, {5, 5}}},
        {"one fewer", record({{a}, {c}}), {{100, 50}, {31, 21}}},
        // All that lies between counts.
        {"the first and the last changed",
         record({{{{10, 10}, {20, 21}}, b}, {{{150, 0}, {10, 11}}}}),
         {{10, 0}, {150, 71}}},
        {"drawn otherwise", record(base, kSurface, false), {{10, 0}, {150, 71}}},
        {"clipped otherwise", record(base, {{0, 0}, {120, 60}}), {{10, 0}, {150, 71}}},
    };
    const FrameRecord before = record(base);
    for (const auto& [name, next, changes] : cases) EXPECT_EQ(before.findChanges(next), changes) << name;

    // What a quad changes lies inside its clip.
    const Rect clip{{0, 0}, {120, 60}};
    EXPECT_EQ(record(base, clip).findChanges(record({{a, {{100, 60}, {30.5f, 20.25f}}}, {c}}, clip)),
              (Rect{{100, 50}, {20, 10}}));
}

TEST(FrameRecord, GivesBackTheCallsAsTheyCame) {
    const FrameRecord frame = record({{{{1, 2}, {3, 4}}}, {{{5, 6}, {7, 8}}, {{9, 10}, {11, 12}}}});
    ASSERT_EQ(frame.size(), 2);
    EXPECT_EQ(frame[0].vertices.size(), 4);
    EXPECT_EQ(frame[1].vertices.size(), 8);
    EXPECT_EQ(frame[1].vertices[4].position, (Vec2{9, 10}));
    EXPECT_EQ(frame[1].textures[0], 7);
}

}  // namespace
}  // namespace engine

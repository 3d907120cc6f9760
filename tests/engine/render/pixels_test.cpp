/*
 * Draws small scenes through OpenGL and compares the pixels read back with colours worked out by
 * hand, or with the same scene drawn another way. A test fills the scene, calls render(), and then
 * looks at `picture`, often through pixel(), whose rows count from the bottom. Some tests check
 * masks, trimming, slicing and text; others check that a frame redrawn where it changed equals one
 * drawn whole, with the renderer's own counts to show that work was saved. The framebuffer check
 * at the end is replaced so that a flag can make surfaces aside fail.
 */
#include <GLES2/gl2.h>
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "engine/render/gl_renderer.h"
#include "engine/render/ink_map.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/sprite.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "tests/support/window_test.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

/// Stands for a device on which no surface aside can be made.
bool framebuffersAreIncomplete = false;

// Each colour channel may be off by 3, which leaves room for rounding and filtering; alpha is not
// compared.
MATCHER_P(IsAbout, color, testing::PrintToString(color)) {
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) <= 3;
}

/// `paint` gets pixels counted from the top left.
Texture* makeTexture(int side, const std::function<Color(int, int)>& paint) {
    // Each texture is added under a number of its own, so that pictures from different calls do
    // not meet under one name.
    static int count = 0;
    Image image{side, side};
    for (int index = 0; index < side * side; ++index) {
        const Color color = paint(index % side, index / side);
        image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
    }
    return textures().add(std::to_string(++count), image);
}

// `area` has its origin at the lower left, while a sprite is placed by its centre. The picture is
// stretched to the area whatever `side` is. Each call makes a new texture, which matters to tests
// that count draw calls: two sprites made here never have one in common.
RefPtr<Sprite> makeSprite(Rect area, int side, const std::function<Color(int, int)>& paint) {
    auto sprite = create<Sprite>(create<SpriteFrame>(makeTexture(side, paint)));
    sprite->setPosition(area.center());
    sprite->scaleToSize(area.size);
    return sprite;
}

// All texels are alike, so filtering finds the same colour wherever it reads inside the picture.
RefPtr<Sprite> makeSprite(Rect area, Color fill) {
    return makeSprite(area, 4, [=](int, int) { return fill; });
}

// Unlike a sprite, a box is placed by its lower left corner; under a parent, `area` counts from
// the parent's corner. It has no picture of its own, and the tests that count draw calls rely on
// its going along with what else is drawn.
RefPtr<LayerColor> makeBox(Rect area, Color fill) {
    auto box = create<LayerColor>(fill);
    box->setPosition(area.origin);
    box->setContentSize(area.size);
    return box;
}

class Pixels : public WindowTest {
protected:
    // First the surface in pixels, then the size of the scene. They are equal here, so one unit is
    // one pixel; tests that call start again choose other sizes.
    Pixels() { start({200, 100}, {200, 100}); }

    // The label is kept by the scene, so the pointer returned is of use only while the label stays
    // there.
    Text* addText(const std::string& text, FontStyle font = {.size = 40}) {
        Text* label = scene().addChild(create<Text>(std::move(font), text));
        label->setPosition(scene().getContentSize().center());
        return label;
    }

    // Whatever was in the scene before is removed. The picture is returned as a copy, which later
    // renders leave alone.
    Image renderText(const std::string& text) {
        scene().removeAllChildren();
        addText(text);
        render();
        return picture;
    }

    /// The lowest and the highest row with ink.
    std::pair<int, int> inkRows(const std::string& text) {
        renderText(text);
        // Rows are visited from the bottom up, so the last one with ink is the highest. Without
        // any ink the result is the picture's height and 0, a lowest row above the highest.
        std::pair rows{picture.height, 0};
        for (int index = 0; index < picture.width * picture.height; ++index) {
            const int y = index / picture.width;
            if (pixel(index % picture.width, y).r > 128) rows = {std::min(rows.first, y), y};
        }
        return rows;
    }

    /// Read from the surface that is shown, rather than the frame's.
    static Color shownPixel(int x, int y) {
        // Framebuffer 0 is the window's own surface, and it stays bound afterwards. OpenGL counts
        // rows from the bottom, as pixel() does.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        std::array<std::uint8_t, Image::kChannels> at{};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, at.data());
        return {at[0], at[1], at[2], at[3]};
    }

    int countPixels(const std::function<bool(Color)>& accepts) const {
        int count = 0;
        for (int index = 0; index < picture.width * picture.height; ++index) {
            count += accepts(pixel(index % picture.width, index / picture.width));
        }
        return count;
    }
};

TEST_F(Pixels, TintMultipliesAndOpacityCascadesOnlyWhenAsked) {
    // Channels multiply as fractions of 255: 255 by 128 gives 128, 128 by 255 gives 128, and 200
    // by 0 gives 0.
    scene().addChild(makeSprite({{0, 0}, {50, 50}}, Color{255, 128, 200}))->setColor({128, 255, 0});
    for (const bool cascades : {true, false}) {
        Node* parent = scene().addChild(create<Node>());
        parent->setCascadeOpacity(cascades);
        parent->setOpacity(128);
        // Where the parent's opacity cascades, half of a half leaves 64 of white; where it does
        // not, the sprite's own 128 remains.
        parent->addChild(makeSprite({{cascades ? 50.f : 100.f, 0}, {50, 50}}, kWhite))->setOpacity(128);
    }
    render();
    EXPECT_THAT(pixel(25, 25), IsAbout(Color{128, 128, 0}));
    EXPECT_THAT(pixel(75, 25), IsAbout(Color{64, 64, 64}));
    EXPECT_THAT(pixel(125, 25), IsAbout(Color{128, 128, 128}));
    EXPECT_EQ(pixel(25, 75), kBlack);
}

TEST_F(Pixels, ZOrderHoldsAcrossMoreTexturesThanOneDrawCallTakes) {
    const std::vector<Color> colors{kRed, kGreen, kBlue, kWhite, {255, 255, 0}, {0, 255, 255}};
    // Added from the topmost down, so that z has to decide and not the order of adding.
    for (int z = 5; z >= 0; --z) {
        scene().addChild(makeSprite({{20.f * static_cast<float>(z), 0}, {100, 50}}, colors[z]), z);
    }
    // A z of -1 puts the child beneath its own parent. They overlap from 20 to 40, where red
    // shows, and blue comes out from 40 to 60.
    scene().addChild(makeBox({{0, 50}, {40, 50}}, kRed), 9)->addChild(makeBox({{20, 0}, {40, 50}}, kBlue), -1);
    render();
    // Sprite z covers 20z to 20z + 100 and the next one starts at 20z + 20, so at 20z + 10 sprite
    // z is the topmost.
    for (int z = 0; z <= 5; ++z) EXPECT_EQ(pixel(20 * z + 10, 25), colors[z]) << z;
    EXPECT_EQ(pixel(30, 75), kRed);
    EXPECT_EQ(pixel(50, 75), kBlue);
    // One for each picture, since each overlaps the next; the boxes go with the last.
    EXPECT_EQ(director().getDrawCalls(), 6);
}

TEST_F(Pixels, PicturesThatDoNotOverlapAreDrawnTogetherWhateverComesBetween) {
    Texture* red = makeTexture(4, [](int, int) { return kRed; });
    Texture* green = makeTexture(4, [](int, int) { return kGreen; });
    const auto addSprite = [&](Texture* texture, Rect area) {
        auto sprite = create<Sprite>(create<SpriteFrame>(texture));
        sprite->setPosition(area.center());
        sprite->scaleToSize(area.size);
        scene().addChild(sprite);
    };
    for (int index = 0; index < 8; ++index) {
        addSprite(index % 2 ? green : red, {{2.5f + 25 * static_cast<float>(index), 15}, {20, 20}});
        // Over the second red one.
        if (index == 2) scene().addChild(makeSprite({{60, 20}, {15, 20}}, kBlue));
    }
    // Over the blue one, so that it must wait for it.
    addSprite(red, {{65, 30}, {15, 15}});
    scene().addChild(makeBox({{0, 60}, {200, 20}}, Color{255, 255, 255, 128}));
    render();
    // The reds, the greens, the blue one, and the red that has to follow it. The half clear box
    // overlaps nothing and has no picture, so it needs no call of its own.
    EXPECT_EQ(director().getDrawCalls(), 4);
    for (int index = 0; index < 8; ++index) {
        EXPECT_EQ(pixel(5 + 25 * index, 25), index % 2 ? kGreen : kRed) << index;
    }
    // At 62 blue lies over the second red sprite. The last red one starts at 65 across and 30 up,
    // so at 70, 38 it lies over the blue.
    EXPECT_EQ(pixel(62, 25), kBlue);
    EXPECT_EQ(pixel(62, 38), kBlue);
    EXPECT_EQ(pixel(70, 38), kRed);
    EXPECT_THAT(pixel(100, 70), IsAbout(Color{128, 128, 128}));
}

TEST_F(Pixels, AnInvertedMaskCutsOutWhereItsStencilIsSolidEvenInsideAnotherMask) {
    auto* outer = scene().addChild(create<ClippingNode>(makeBox({{20, 0}, {160, 100}}, kWhite)));
    // The right half has an alpha of 60 of 255, about 0.24, below the threshold of 0.5 set further
    // on. So only the left half, from 50 to 100, counts as stencil.
    auto* inner = outer->addChild(create<ClippingNode>(makeSprite({{50, 0}, {100, 100}}, 100, [](int x, int) {
        return x < 50 ? kWhite : Color{255, 255, 255, 60};
    })));
    inner->setInverted(true);
    inner->setAlphaThreshold(0.5f);
    inner->addChild(makeBox({{0, 0}, {200, 100}}, kRed));
    outer->addChild(makeBox({{0, 60}, {200, 20}}, kGreen));
    scene().addChild(makeBox({{0, 80}, {200, 20}}, kBlue));
    render();
    // Red is left from 20 to 50 and from 100 to 180. Green lies in the outer mask alone and runs
    // from 20 to 180, and blue, outside both masks, spans the whole width.
    const std::vector<std::tuple<int, int, Color>> expected{
        {10, 30, kBlack}, {30, 30, kRed},   {75, 30, kBlack}, {125, 30, kRed}, {190, 30, kBlack},
        {10, 70, kBlack}, {30, 70, kGreen}, {75, 70, kGreen}, {10, 90, kBlue}, {75, 90, kBlue}};
    for (const auto& [x, y, color] : expected) EXPECT_EQ(pixel(x, y), color) << x << ", " << y;
}

TEST_F(Pixels, AnInvertedMaskOnItsOwnHoldsMasksOfBothKindsInside) {
    auto* outer = scene().addChild(create<ClippingNode>(makeBox({{20, 20}, {40, 60}}, kWhite)));
    outer->setInverted(true);
    outer->addChild(makeBox({{0, 0}, {200, 100}}, kRed));
    // The hole in the outer mask holds for what is nested in it as well: at a height of 30, green
    // could show from 40 to 100 but begins at 60, where the hole ends.
    auto* plain = outer->addChild(create<ClippingNode>(makeBox({{40, 0}, {60, 50}}, kWhite)));
    plain->addChild(makeBox({{0, 0}, {200, 100}}, kGreen));
    // Takes 120 to 160 out of the blue below a height of 50, where the red drawn earlier shows
    // instead.
    auto* inverted = outer->addChild(create<ClippingNode>(makeBox({{120, 0}, {40, 50}}, kWhite)));
    inverted->setInverted(true);
    inverted->addChild(makeBox({{100, 0}, {100, 100}}, kBlue));
    scene().addChild(makeBox({{180, 80}, {20, 20}}, kWhite));
    render();
    const std::vector<std::tuple<int, int, Color>> expected{
        {10, 10, kRed},   {30, 30, kBlack}, {50, 30, kBlack}, {70, 30, kGreen}, {50, 70, kBlack}, {70, 70, kRed},
        {110, 30, kBlue}, {140, 30, kRed},  {140, 70, kBlue}, {170, 30, kBlue}, {190, 90, kWhite}};
    for (const auto& [x, y, color] : expected) EXPECT_EQ(pixel(x, y), color) << x << ", " << y;
    // And they leave the stencil as they found it.
    render();
    for (const auto& [x, y, color] : expected) EXPECT_EQ(pixel(x, y), color) << x << ", " << y;
}

TEST_F(Pixels, WhatAnOpaqueQuadHidesInPartIsTrimmedWithoutMovingItsPicture) {
    const auto paint = [](int x, int y) {
        return Color{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 90, 200};
    };
    scene().addChild(makeSprite({{10, 10}, {120, 80}}, 64, paint));
    Node* mirrored = scene().addChild(makeSprite({{130, 10}, {60, 80}}, 64, paint));
    // A negative scale swaps the quad's left and right corners, so trimming also meets a quad
    // whose picture runs the other way.
    mirrored->setScale(-mirrored->getScaleX(), mirrored->getScaleY());
    render();
    const Image whole = picture;

    // The first box hides both sprites across their full width up to 37, and the second hides the
    // left sprite over its full height up to 50, so what remains of each is still a rectangle. The
    // colours change from texel to texel, so a picture shifted or squeezed by the trimming would
    // differ from the one drawn whole.
    scene().addChild(makeBox({{0, 0}, {200, 37}}, kBlue));
    scene().addChild(makeBox({{0, 0}, {50, 100}}, kGreen));
    render();
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (x < 50 || y < 37) continue;
            // The picture's rows are stored from the top, while y counts from the bottom.
            const std::size_t at = ((picture.height - 1 - y) * picture.width + x) * Image::kChannels;
            for (std::size_t channel = 0; channel < 3; ++channel) {
                ASSERT_NEAR(picture.pixels[at + channel], whole.pixels[at + channel], 1) << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(pixel(100, 20), kBlue);
    EXPECT_EQ(pixel(20, 60), kGreen);
}

TEST_F(Pixels, AFrameRedrawnWhereItChangedLooksAsIfDrawnWhole) {
    start({800, 400}, {800, 400});
    // A cast to a reference throws if the window has another kind of renderer, so the test cannot
    // go on without the counts it needs.
    auto& renderer = dynamic_cast<GlRenderer&>(window->getRenderer());
    scene().addChild(makeSprite({{0, 0}, {800, 400}}, 16, [](int x, int y) {
        return Color{static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 200};
    }));
    auto* inverted = scene().addChild(create<ClippingNode>(makeBox({{20, 20}, {60, 60}}, kWhite)));
    inverted->setInverted(true);
    Node* moving = inverted->addChild(makeBox({{0, 30}, {50, 40}}, Color{255, 0, 0, 160}));
    // An alpha of 40 is below the threshold, so the mask lets through only its right half, from
    // 350 to 400.
    auto* masked = scene().addChild(create<ClippingNode>(makeSprite({{300, 100}, {100, 100}}, 64, [](int x, int) {
        return x < 32 ? Color{255, 255, 255, 40} : kWhite;
    })));
    masked->setAlphaThreshold(0.5f);
    masked->addChild(makeBox({{250, 50}, {200, 200}}, Color{0, 0, 255, 200}));
    // Across the mask's edge, drawn over it.
    Node* beside = scene().addChild(makeBox({{390, 140}, {30, 30}}, Color{255, 255, 0, 128}));
    Node* still = scene().addChild(makeBox({{150, 10}, {30, 30}}, kGreen));
    Node* left = scene().addChild(makeBox({{40, 280}, {20, 40}}, kRed));
    Node* right = scene().addChild(makeBox({{720, 280}, {20, 40}}, kBlue));
    // Over both of them.
    scene().addChild(makeBox({{0, 290}, {800, 20}}, Color{255, 255, 255, 100}));
    Text* label = addText("1");
    int drawnAgain = 0;
    const auto expectAsIfWhole = [&](const char* step) {
        // The same scene is drawn with what was kept from the last frame, then whole by
        // drawWholeAgain, then whole with keeping turned off. The count of redrawn pixels is taken
        // right after the first of these, since the later renders have counts of their own.
        render();
        const Image retained = picture;
        const double redrawn = renderer.getRedrawnPixels();
        // As the journeys' check of every frame does it.
        const std::optional<Image> again = renderer.drawWholeAgain();
        EXPECT_TRUE(!again || again->pixels == retained.pixels) << step;
        drawnAgain += again.has_value();
        renderer.setRetainsFrames(false);
        render();
        renderer.setRetainsFrames(true);
        EXPECT_TRUE(retained.pixels == picture.pixels) << step;
        // Drawn whole, the next frame is one to compare with.
        render();
        return redrawn;
    };
    expectAsIfWhole("first");
    moving->setPositionX(moving->getPosition().x + 40);
    expectAsIfWhole("moved in an inverted mask");
    still->setVisible(false);
    expectAsIfWhole("hidden");
    beside->setPositionX(beside->getPosition().x + 5);
    expectAsIfWhole("moved beside a mask");
    // New glyphs go into the atlas in the middle of the frame, and leave what was drawn from it alone.
    label->setText("23");
    EXPECT_LT(expectAsIfWhole("new text"), 800 * 400 / 4);
    // Each box of 20 by 40 moves by 5, which touches 20 by 45 pixels, 1800 for the two. The
    // rectangle around both is 700 by 50, and the limit below is a quarter of that, 8750.
    left->setPositionY(left->getPosition().y + 5);
    right->setPositionY(right->getPosition().y - 5);
    // Each is redrawn on its own, far less than the rectangle around both.
    EXPECT_LT(expectAsIfWhole("two far apart"), 700 * 50 / 4);
    EXPECT_EQ(expectAsIfWhole("the same"), 0);
    // All but the first, in the middle of which the atlas was made.
    EXPECT_EQ(drawnAgain, 6);
}

TEST_F(Pixels, ChangesRedrawnFrameAfterFrameFromWhatLiesUnderThemLookAsIfDrawnWhole) {
    start({600, 200}, {600, 200});
    auto& renderer = dynamic_cast<GlRenderer&>(window->getRenderer());
    scene().addChild(makeSprite({{0, 0}, {600, 200}}, 16, [](int x, int y) {
        return Color{static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 120};
    }));
    scene().addChild(makeBox({{40, 40}, {520, 120}}, Color{0, 0, 0, 90}));
    Node* beneath = scene().addChild(makeBox({{90, 80}, {40, 40}}, Color{0, 0, 255, 200}));
    // A picture that turns, so that what it changes grows and shrinks from frame to frame.
    Node* turning = scene().addChild(makeSprite({{60, 50}, {100, 100}}, 32, [](int x, int y) {
        return (x < 16) == (y < 16) ? Color{255, 255, 255, 200} : Color{255, 120, 0, 255};
    }));
    // Something that fades in and out inside a mask, over another picture.
    auto* masked = scene().addChild(create<ClippingNode>(makeSprite({{420, 60}, {100, 80}}, 16, [](int x, int y) {
        return (x - 8) * (x - 8) + (y - 8) * (y - 8) < 48 ? kWhite : kTransparent;
    })));
    masked->setAlphaThreshold(0.5f);
    masked->addChild(makeSprite({{400, 50}, {140, 100}}, kGreen));
    Node* fading = masked->addChild(makeBox({{410, 80}, {120, 30}}, Color{255, 0, 0, 180}));
    scene().addChild(makeBox({{0, 90}, {600, 20}}, Color{255, 255, 255, 100}));
    render();
    double fromUnderlays = 0;
    for (int frame = 1; frame <= 12; ++frame) {
        // At 9 degrees a frame the picture is at its widest, about 141 pixels, in frame 5, and
        // stands square again in frame 10, so what changes both grows and shrinks.
        turning->setRotation(frame * 9.f);
        fading->setOpacity(static_cast<std::uint8_t>(frame % 2 == 0 ? 255 : 100));
        // What lies under the turning picture changes once, inside what the turning changes.
        if (frame == 8) beneath->setOpacity(100);
        render();
        const std::optional<Image> whole = renderer.drawWholeAgain();
        // Without a whole frame there is nothing to compare, so the test stops here rather than
        // read an empty result.
        ASSERT_TRUE(whole) << frame;
        EXPECT_TRUE(whole->pixels == picture.pixels) << frame;
        fromUnderlays += renderer.getPixelsFromUnderlays();
    }
    // Most frames start from what lies under their changes.
    EXPECT_GT(fromUnderlays, 6 * (100 * 100 + 100 * 30));
}

TEST_F(Pixels, APictureTurningNearAnotherChangeIsRedrawnFromWhatLiesUnderItAsItGrows) {
    start({300, 200}, {300, 200});
    auto& renderer = dynamic_cast<GlRenderer&>(window->getRenderer());
    scene().addChild(makeSprite({{0, 0}, {300, 200}}, 16, [](int x, int y) {
        return Color{static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 120};
    }));
    // Lights along the top that pulse every frame, drawn before the rest.
    Node* lights = scene().addChild(makeBox({{0, 170}, {300, 30}}, Color{255, 255, 0, 160}));
    scene().addChild(makeBox({{60, 20}, {180, 150}}, Color{0, 0, 90, 200}));
    scene().addChild(makeBox({{80, 40}, {140, 110}}, Color{0, 90, 0, 120}));
    // It turns a degree a frame, so that what it changes grows a little each frame until its corners reach the
    // lights.
    Node* turning = scene().addChild(makeSprite({{100, 60}, {100, 100}}, 32, [](int x, int y) {
        return (x < 16) == (y < 16) ? Color{255, 255, 255, 200} : Color{255, 120, 0, 255};
    }));
    render();
    double fromUnderlays = 0;
    double redrawn = 0;
    constexpr int kFrames = 40;
    for (int frame = 1; frame <= kFrames; ++frame) {
        // The corners rise to 110 + 50 * (cos + sin) of the angle: 169.97 at 13 degrees and 170.6
        // at 14. So from frame 14 on they reach into the lights, which begin at 170.
        turning->setRotation(static_cast<float>(frame));
        lights->setOpacity(static_cast<std::uint8_t>(frame % 2 == 0 ? 255 : 120));
        render();
        const std::optional<Image> whole = renderer.drawWholeAgain();
        ASSERT_TRUE(whole) << frame;
        EXPECT_TRUE(whole->pixels == picture.pixels) << frame;
        fromUnderlays += renderer.getPixelsFromUnderlays();
        redrawn += renderer.getRedrawnPixels();
    }
    // Nearly every pixel redrawn starts from what lies under it, rather than being drawn again from the bottom up: the
    // lights too, which have only the background under them.
    EXPECT_GT(fromUnderlays, 0.85 * redrawn);
}

TEST_F(Pixels, TurningDiscsRedrawOnlyWhatTheirInkReachesAndLookAsIfDrawnWhole) {
    start({600, 200}, {600, 200});
    auto& renderer = dynamic_cast<GlRenderer&>(window->getRenderer());
    scene().addChild(makeSprite({{0, 0}, {600, 200}}, 16, [](int x, int y) {
        return Color{static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 120};
    }));
    // Discs with soft edges and clear corners, one drawn larger than its picture and one at nearly three texels a
    // pixel, where the next smaller level is read too.
    const auto disc = [](int x, int y) {
        // Measured from the centre of the texel to the middle of the picture. Alpha is full up to
        // about 37 texels out and gone at 44, while the corners lie about 90 out, so the ink stays
        // well clear of them.
        const float distance = std::hypot(x + 0.5f - 64, y + 0.5f - 64);
        const auto alpha = static_cast<std::uint8_t>(std::clamp((44 - distance) * 40, 0.f, 255.f));
        return Color{255, static_cast<std::uint8_t>(x * 2), 60, alpha};
    };
    Node* large = scene().addChild(makeSprite({{20, 30}, {140, 140}}, 128, disc));
    Node* small = scene().addChild(makeSprite({{520, 78}, {44, 44}}, 128, disc));
    // Ink with hard edges on the edges of a cell of its picture, which filtering spreads beyond them.
    Node* fading = scene().addChild(makeSprite({{280, 130}, {64, 64}}, 32, [](int x, int y) {
        return x / InkMap::kCell == 1 && y / InkMap::kCell == 1 ? kRed : kTransparent;
    }));
    scene().addChild(makeBox({{0, 90}, {600, 20}}, Color{255, 255, 255, 100}));
    render();
    double redrawn = 0;
    constexpr int kFrames = 12;
    for (int frame = 1; frame <= kFrames; ++frame) {
        large->setRotation(frame * 7.f);
        small->setRotation(frame * -11.f);
        fading->setOpacity(static_cast<std::uint8_t>(frame % 2 == 0 ? 255 : 90));
        render();
        const std::optional<Image> whole = renderer.drawWholeAgain();
        ASSERT_TRUE(whole) << frame;
        EXPECT_TRUE(whole->pixels == picture.pixels) << frame;
        redrawn += renderer.getRedrawnPixels();
    }
    // No more than the squares upright, where their turned corners would reach half as far again.
    EXPECT_LT(redrawn / kFrames, 145 * 145 + 48 * 48 + 64 * 64);
}

TEST_F(Pixels, APictureDrawnLargeEnoughIsReadFromItsLargestLevelAloneAndLooksTheSame) {
    start({400, 300}, {400, 300});
    auto& renderer = dynamic_cast<GlRenderer&>(window->getRenderer());
    // Frames are cleared and drawn by hand below, so nothing is to be carried over from one to the
    // next.
    renderer.setRetainsFrames(false);
    const auto paint = [](int side, const std::function<Color(int, int)>& color) {
        Image image{side, side};
        for (int index = 0; index < side * side; ++index) {
            const Color at = color(index % side, index / side);
            image.pixels.insert(image.pixels.end(), {at.r, at.g, at.b, at.a});
        }
        return image;
    };
    const unsigned background = renderer.createTexture(paint(16, [](int x, int y) {
        return Color{static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 90};
    }));
    // Fine detail and every alpha, which the smaller levels blur.
    constexpr int kSide = 128;
    Image fine = paint(kSide, [](int x, int y) {
        // The casts keep the low eight bits, so the products wrap round and neighbouring texels
        // differ sharply.
        return Color{static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(x * 7),
                     static_cast<std::uint8_t>(y * 3), static_cast<std::uint8_t>(x * y)};
    });
    const unsigned detail = renderer.createTexture(fine);
    // The same picture, premultiplied as the renderer keeps it, in a texture it did not make and so draws with
    // every level wherever it is drawn.
    for (std::size_t index = 0; index < fine.pixels.size(); index += Image::kChannels) {
        // Alpha itself is left as it is, being the factor for the other three. Adding half of
        // kOpaque before the division rounds to the nearest value instead of down.
        for (std::size_t channel = 0; channel < 3; ++channel) {
            fine.pixels[index + channel] = static_cast<std::uint8_t>(
                (fine.pixels[index + channel] * fine.pixels[index + 3] + kOpaque / 2) / kOpaque);
        }
    }
    GLuint everyLevel = 0;
    glGenTextures(1, &everyLevel);
    glBindTexture(GL_TEXTURE_2D, everyLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, fine.pixels.data());
    // The smaller levels are made from the largest, so this has to follow the upload. Without
    // them, a texture with a mipmap filter is incomplete and reads as black.
    glGenerateMipmap(GL_TEXTURE_2D);

    // `turn` is in radians, and `up` is `across` turned a quarter anticlockwise. The corners run
    // lower left, lower right, upper left, upper right. At the bottom v is 1, since the picture's
    // first row is its top.
    const auto square = [](Vec2 center, float side, float turn) {
        const Vec2 across = Vec2{std::cos(turn), std::sin(turn)} * (side / 2);
        const Vec2 up{-across.y, across.x};
        const Color tint{200, 180, 230, 220};
        return std::vector<Vertex>{{center - across - up, {0, 1}, tint, 0},
                                   {center + across - up, {1, 1}, tint, 0},
                                   {center - across + up, {0, 0}, tint, 0},
                                   {center + across + up, {1, 0}, tint, 0}};
    };
    const Rect surface{{0, 0}, {400, 300}};
    // Draws a complete frame without the scene: first a background of 400 by 400 that covers the
    // surface, then the quads over it, so that blending with what lies beneath is compared too.
    const auto draw = [&](const std::vector<Vertex>& quads, unsigned texture) {
        const unsigned under[] = {background};
        const unsigned over[] = {texture};
        renderer.clear();
        renderer.draw({square({200, 150}, 400, 0), under, surface, {}, true});
        renderer.draw({quads, over, surface, {}, true});
        renderer.finishFrame();
        return renderer.readPixels();
    };
    // At 0.6 texels to a pixel the 128 texels are enlarged to about 213 pixels, and at 2.2 they
    // shrink to about 58. The steps 1.45 and 1.6 lie on either side of where the filter is to
    // change.
    for (const float texelsAPixel : {0.6f, 1.f, 1.45f, 1.6f, 2.2f}) {
        std::vector<Vertex> quads = square({130, 150}, kSide / texelsAPixel, 0.3f);
        draw(quads, detail);
        GLint filter = 0;
        glBindTexture(GL_TEXTURE_2D, detail);
        // The renderer's choice can be read from the filter that the draw leaves on the texture:
        // GL_LINEAR reads the largest level alone.
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
        EXPECT_EQ(filter == GL_LINEAR, texelsAPixel < 1.46f) << texelsAPixel;
        // With a quad that shows it smaller in the same call.
        const std::vector<Vertex> smaller = square({320, 150}, kSide / 2.2f, 0.5f);
        quads.insert(quads.end(), smaller.begin(), smaller.end());
        EXPECT_TRUE(draw(quads, detail).pixels == draw(quads, everyLevel).pixels) << texelsAPixel;
    }
    // Created here and not through the renderer, so it has to be freed here.
    glDeleteTextures(1, &everyLevel);
}

TEST_F(Pixels, AFrameThatChangedNothingIsNeitherDrawnNorShownUnlessWhatWasShownIsLost) {
    auto& renderer = dynamic_cast<GlRenderer&>(window->getRenderer());
    scene().addChild(makeSprite({{0, 0}, {50, 100}}, kRed));
    render();
    // showFrame returns the areas it has shown; an empty list means that it left the surface as it
    // was.
    EXPECT_FALSE(renderer.showFrame(false).empty());
    const Image first = picture;
    render();
    EXPECT_EQ(renderer.getRedrawnPixels(), 0);
    EXPECT_TRUE(renderer.showFrame(false).empty());
    EXPECT_TRUE(picture.pixels == first.pixels);

    // Wipes the shown surface without the renderer's knowledge. The scissor test has to be off, or
    // the clear would stop at the rectangle set last.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    // Nothing in the scene has changed, but `true` tells the renderer that what was shown is lost,
    // so the frame has to be put there again.
    EXPECT_FALSE(renderer.showFrame(true).empty());
    EXPECT_EQ(shownPixel(10, 50), kRed);
    EXPECT_EQ(shownPixel(60, 50), kBlack);
}

TEST_F(Pixels, OnAShownSurfaceThatKeepsWhatIsDrawnFramesAreRedrawnAndShownOnlyWhereTheyChanged) {
    auto& renderer = dynamic_cast<GlRenderer&>(window->getRenderer());
    renderer.setShownSurfaceKeepsFrames(true);
    scene().addChild(makeSprite({{0, 0}, {200, 100}}, kRed));
    Node* box = scene().addChild(makeBox({{20, 20}, {20, 20}}, kBlue));
    render();
    const Rect whole{{}, {200, 100}};
    // There is no earlier frame on the surface to build on, so the first is shown as a whole.
    EXPECT_THAT(renderer.showFrame(false), testing::ElementsAre(whole));

    box->setPositionX(140);
    render();
    const std::vector<Rect> changes = renderer.showFrame(false);
    ASSERT_FALSE(changes.empty());
    // The box leaves one place of 20 by 20 and takes another, 800 pixels if fitted tightly. The
    // limit, a quarter of the surface, is 5000 and leaves room for margins.
    double shown = 0;
    for (const Rect& change : changes) shown += change.size.width * change.size.height;
    EXPECT_LT(shown, 200 * 100 / 4);
    // Both ends of the move are checked: the box at its new place, and the red background back at
    // the old one.
    EXPECT_EQ(shownPixel(150, 30), kBlue);
    EXPECT_EQ(shownPixel(30, 30), kRed);
    EXPECT_EQ(pixel(150, 30), kBlue);
    const std::optional<Image> again = renderer.drawWholeAgain();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->pixels == picture.pixels);

    render();
    EXPECT_TRUE(renderer.showFrame(false).empty());
    EXPECT_THAT(renderer.showFrame(true), testing::ElementsAre(whole));
}

TEST_F(Pixels, WithoutASurfaceAsideEveryFrameIsDrawnWholeWhereItIsShownFromTheFirstOn) {
    // Set before the start that follows, so that framebuffers checked from then on are refused.
    framebuffersAreIncomplete = true;
    start({200, 100}, {200, 100});
    Node* box = scene().addChild(makeSprite({{0, 0}, {50, 100}}, kRed));
    // Its glyphs go into an atlas made in the middle of the first frame.
    addText("1")->setPositionX(150);
    for (const float x : {25.f, 75.f}) {
        // The sprite is 50 wide about x, so it covers 0 to 50 and then 50 to 100. A point 10 in
        // from its left edge is red, and one 10 beyond its right edge is black; in the second
        // round that shows whether the old place was cleared.
        box->setPositionX(x);
        render();
        const int left = static_cast<int>(x) - 25;
        EXPECT_EQ(shownPixel(left + 10, 50), kRed) << x;
        EXPECT_EQ(shownPixel(left + 60, 50), kBlack) << x;
        EXPECT_EQ(pixel(left + 10, 50), kRed) << x;
        EXPECT_EQ(pixel(left + 60, 50), kBlack) << x;
        EXPECT_EQ(pixel(150, 50), shownPixel(150, 50)) << x;
    }
    // The flag is shared by the whole program, so if it stayed set, tests run later would be
    // refused their surfaces aside too.
    framebuffersAreIncomplete = false;
}

TEST_F(Pixels, NestedClipsAndTheLetterboxLimitDrawing) {
    // A scene of 100 by 50 fits into 400 by 100 at a scale of 2. It is then 200 pixels wide and in
    // the middle, with 100 black ones on either side.
    start({400, 100}, {100, 50});
    scene().addChild(makeBox({{-500, -500}, {1000, 1000}}, kBlue));
    Node* outer = scene().addChild(makeBox({{10, 10}, {40, 30}}, kGreen));
    Node* inner = outer->addChild(makeBox({{20, 0}, {60, 30}}, kTransparent));
    outer->setClipsChildren(true);
    inner->setClipsChildren(true);
    inner->addChild(makeBox({{-100, -100}, {300, 300}}, kRed));
    render();
    // In the scene `outer` covers 10 to 50, which is pixel 120 to 200. `inner` starts 20 further
    // in, at pixel 160, and would run to 280, but its parent's clip ends it at 200, so red fills
    // 160 to 199.
    const std::vector<std::pair<int, Color>> expected{{99, kBlack}, {100, kBlue}, {159, kGreen}, {160, kRed},
                                                      {199, kRed},  {200, kBlue}, {299, kBlue},  {300, kBlack}};
    for (const auto& [x, color] : expected) EXPECT_EQ(pixel(x, 50), color) << x;
}

TEST_F(Pixels, ASlicedFrameKeepsItsBordersAndItsWayUp) {
    Texture* texture = makeTexture(48, [](int x, int y) { return y < 8 ? kRed : x >= 32 ? kBlue : kGreen; });
    ImageView* view = scene().addChild(create<ImageView>());
    view->setFrame(create<SpriteFrame>("sliced", texture, Rect{{}, {48, 48}}, Insets{4, 12, 20, 4}));
    view->setContentSize({200, 100});
    view->setPosition({100, 50});
    render();
    // At two texels to a pixel, the 8 red rows fill the top 4 pixels and the 16 blue columns the
    // rightmost 8, from 192 on. Both lie inside the borders, so stretching the middle to 200 by
    // 100 must not widen them.
    EXPECT_THAT(pixel(100, 97), IsAbout(kRed));
    EXPECT_THAT(pixel(100, 94), IsAbout(kGreen));
    EXPECT_THAT(pixel(193, 50), IsAbout(kBlue));
    EXPECT_THAT(pixel(190, 50), IsAbout(kGreen));
}

// The frame lies in the middle of a red sheet, and each side has a thin white line on navy. Squeezing the frame along
// one axis must not blur its sides, nor bring in the red beside it, for it is drawn no smaller across them.
TEST_F(Pixels, AFrameSqueezedAlongOneAxisKeepsItsSidesAsSharpAsAtItsOwnSize) {
    constexpr int kSheet = 256;
    constexpr float kFrame = 128;
    constexpr float kBorder = 16;
    constexpr float kStart = (kSheet - kFrame) / 2;
    Texture* texture = makeTexture(kSheet, [&](int x, int y) {
        const auto inFrame = [&](int at) { return at >= kStart && at < kStart + kFrame; };
        if (!inFrame(x) || !inFrame(y)) return kRed;
        // Counts texels inwards from the nearer side, from 0 at either end: 64 and 191 both give
        // 0.
        const auto depth = [&](int at) { return std::min(at - kStart, kStart + kFrame - 1 - at); };
        const float inside = std::min(depth(x), depth(y));
        return inside >= 4 && inside < 8 ? kWhite : Color{27, 53, 84};
    });
    const auto addFrame = [&](Rect area) {
        ImageView* view = scene().addChild(create<ImageView>());
        view->setFrame(create<SpriteFrame>("frame", texture, Rect{{kStart, kStart}, {kFrame, kFrame}},
                                           Insets{kBorder, kBorder, kBorder, kBorder}));
        view->setContentSize(area.size);
        view->setPosition(area.center());
    };
    // At its own size a frame has two pixels of its picture to a pixel of the surface; its middle band is drawn four
    // times smaller than that along the axis that it is squeezed.
    constexpr int kSide = 64;
    constexpr int kSqueezed = 28;
    constexpr int kMiddle = kSqueezed / 2;
    addFrame({{0, 0}, {kSide, kSide}});
    addFrame({{70, 0}, {kSide, kSqueezed}});
    addFrame({{140, 0}, {kSqueezed, kSide}});
    render();
    for (int across = 0; across < kSide; ++across) {
        // The first squeezed frame is compared along its middle row and the second along its
        // middle column, both with the frame at its own size. Across the sides that were not
        // squeezed, the white lines must fall on the same pixels.
        EXPECT_THAT(pixel(70 + across, kMiddle), IsAbout(pixel(across, kSide / 2))) << across;
        EXPECT_THAT(pixel(140 + kMiddle, across), IsAbout(pixel(kSide / 2, across))) << across;
    }
}

// Each row of the picture has one colour: red that grows downwards, but for two white lines in the borders.
TEST_F(Pixels, ASqueezedFrameShowsEachRowOfItsPictureWhereTheWholeFrameWould) {
    constexpr int kSide = 64;
    constexpr float kBorder = 8;
    constexpr int kRedPerRow = 4;
    Texture* texture = makeTexture(kSide, [](int, int y) {
        // The white lines take rows 2 and 3 at the top, and 60 and 61 at the bottom.
        const int depth = std::min(y, kSide - 1 - y);
        return depth >= 2 && depth < 4 ? kWhite : Color{static_cast<std::uint8_t>(y * kRedPerRow), 0, 0};
    });
    const auto addFrame = [&](Rect area) {
        ImageView* view = scene().addChild(create<ImageView>());
        view->setFrame(create<SpriteFrame>("frame", texture, Rect{{}, {kSide, kSide}},
                                           Insets{kBorder, kBorder, kBorder, kBorder}));
        view->setContentSize(area.size);
        view->setPosition(area.center());
    };
    // Borders of four pixels of the surface, and a middle of six from the picture's 48 middle rows.
    constexpr int kWidth = 32;
    constexpr int kMiddleBottom = 4;
    constexpr int kMiddleTop = 10;
    addFrame({{0, 0}, {kWidth, kMiddleTop + kMiddleBottom}});
    // Too low for its borders, which shrink, corners and edges alike, to one pixel each.
    constexpr int kLowBottom = 20;
    addFrame({{0, kLowBottom}, {kWidth, 2}});
    render();

    // The middle runs through the whole of its rows, from its top down.
    constexpr float kRowsPerPixel = (kSide - 2 * kBorder) / (kMiddleTop - kMiddleBottom);
    for (int y = kMiddleBottom; y < kMiddleTop; ++y) {
        // The 48 middle rows over 6 pixels make 8 to a pixel. At y = 9 the pixel's centre falls on
        // row 8 + 8 * 0.5 = 12, a red of 48; at y = 4 it falls on row 52, a red of 208. One row
        // more or less is allowed.
        const float row = kBorder + kRowsPerPixel * (kMiddleTop - (static_cast<float>(y) + 0.5f));
        EXPECT_NEAR(pixel(kWidth / 2, y).r, row * kRedPerRow, kRedPerRow) << y;
    }
    for (int y = kLowBottom; y < kLowBottom + 2; ++y) {
        // Had the corners shrunk differently from the edge between them, they would show other
        // rows of the picture, and so another colour, at the same height.
        for (int x = 0; x < kWidth; ++x) EXPECT_THAT(pixel(x, y), IsAbout(pixel(kWidth / 2, y))) << x << ", " << y;
    }
}

TEST_F(Pixels, ShrunkenPicturesNeitherShimmerNorShowTheColourOfTheirClearPixels) {
    scene().addChild(makeSprite({{0, 0}, {47, 47}}, 256, [](int x, int) {
        return x % 2 ? kRed : Color{0, 255, 0, 0};
    }));
    render();
    // More than five texels go into one pixel, half of them opaque red and half clear. Weighted by
    // alpha that makes 128 red on black, and the green of the clear ones must leave no trace. The
    // columns at the sides are left out, as they may blend with the background.
    for (int x = 2; x < 45; ++x) EXPECT_THAT(pixel(x, 20), IsAbout(Color{128, 0, 0})) << x;
}

TEST_F(Pixels, VietnameseMarksAreDrawnAndBothSpellingsLookAlike) {
    // A plain E has no marks, so its lowest row serves as the baseline and its highest as the
    // height of capitals, against which the marks below are measured.
    const auto [baseline, capitalTop] = inkRows("E");
    const auto [hatBottom, hatTop] = inkRows("Ê");
    const auto [stackBottom, stackTop] = inkRows("Ễ");
    const auto [dotBottom, dotTop] = inkRows("Ệ");
    // 28 rows are 0.7 of the font size of 40; the 1 is added because both end rows count.
    EXPECT_NEAR(capitalTop + 1 - baseline, 28, 1);
    EXPECT_GT(hatTop, capitalTop + 4);
    EXPECT_GT(stackTop, hatTop + 2);
    EXPECT_LT(dotBottom, baseline - 4);
    EXPECT_EQ(hatBottom, baseline);
    EXPECT_EQ(stackBottom, baseline);
    // The second spelling gives the marks as characters of their own: dot below and circumflex
    // after the e, a horn after the u, a horn and an acute after the o.
    EXPECT_TRUE(renderText("Việt Sướng").pixels == renderText("Vie\u0323\u0302t Su\u031Bo\u031B\u0301ng").pixels);
}

TEST_F(Pixels, TextIsAsSharpOnADenseScreenOrScaledUpAsTextOfThatSize) {
    const auto blurredShare = [&] {
        render();
        // The number of grey pixels, which lie on the edges of the letters, for each solid one.
        // Glyphs made at size 20 and enlarged three times would have wider grey edges and so a
        // larger share. If no pixel is solid, the division gives no finite number and the
        // comparisons fail.
        return countPixels([](Color color) { return color.r > 16 && color.r < 240; }) /
               static_cast<double>(countPixels([](Color color) { return color.r >= 240; }));
    };
    Text* label = addText("HEH", {.size = 60});
    const double native = blurredShare();
    EXPECT_LT(native, 0.35);

    label->setFontSize(20);
    label->setScale(3);
    render();
    EXPECT_NEAR(blurredShare(), native, 0.05);

    // With three pixels to a unit, size 20 again comes to 60 pixels.
    start({300, 150}, {100, 50});
    addText("HEH", {.size = 20});
    EXPECT_NEAR(blurredShare(), native, 0.05);
}

TEST_F(Pixels, TheOutlineKeepsItsColourAroundTintedLetters) {
    addText("I", {.size = 60, .outline = 4, .outlineColor = kBlue})->setColor(kRed);
    render();
    std::vector<Color> solids;
    for (int x = 0; x < picture.width; ++x) {
        const Color color = pixel(x, 50);
        // Blends between two areas are passed over, and a run of one colour counts once, so a row
        // across the letter comes down to the order of its colours.
        const bool isSolid = color == kBlack || color == kBlue || color == kRed;
        if (isSolid && (solids.empty() || solids.back() != color)) solids.push_back(color);
    }
    // Were the tint put on the outline as well, blue multiplied by red would be black, and the
    // outline would vanish into the background.
    EXPECT_THAT(solids, testing::ElementsAre(kBlack, kBlue, kRed, kBlue, kBlack));
}

TEST_F(Pixels, TextSurvivesTheAtlasFillingUpInTheMiddleOfAFrame) {
    const Image alone = renderText("Tresk");
    // Black, on the black below the word: what lies off the surface is never drawn, so it would not fill the atlas.
    for (float size = 290; size < 300; ++size) {
        // Each size needs glyphs of its own, so the ten alphabets ask for 260 different ones, each
        // nearly 300 pixels in size.
        Text* alphabet = addText("ABCDEFGHIJKLMNOPQRSTUVWXYZ", {.size = size});
        alphabet->setColor(kBlack);
        alphabet->setPositionY(-100);
    }
    // The first frame fills the atlas while it is being drawn, and the second starts from what
    // that left behind. Text shares one atlas, so more than one draw call shows that the frame was
    // broken up; the word must still look as it did alone.
    for (int frame = 0; frame < 2; ++frame) {
        render();
        EXPECT_GT(director().getDrawCalls(), 1);
        EXPECT_TRUE(picture.pixels == alone.pixels);
    }
}

}  // namespace
}  // namespace engine

// Being defined in the program itself, this takes the place of the library's function of the same
// name, also for the renderer's calls. With the flag set it refuses without asking the driver;
// otherwise the real answer is passed on.
extern "C" GLenum GL_APIENTRY glCheckFramebufferStatus(GLenum target) {
    // RTLD_NEXT finds the next definition after this one, which is the library's. __func__ is this
    // function's own name and therefore the name to look up, and the lookup is done once, at the
    // first call.
    static const auto check = reinterpret_cast<GLenum(GL_APIENTRY*)(GLenum)>(dlsym(RTLD_NEXT, __func__));
    return engine::framebuffersAreIncomplete ? GL_FRAMEBUFFER_UNSUPPORTED : check(target);
}

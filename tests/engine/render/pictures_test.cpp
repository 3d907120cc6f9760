/*
 * Checks how pictures get from files to the screen: saving and decoding, sheets that cut frames
 * out of a picture, loading in the background, and the number of draw calls a scene costs. The
 * fixture writes one picture of noise into a data directory and puts that directory on the search
 * path, so tests read it back as art/noise.png. Damaged input is written there too, and its
 * refusal is checked by the result and often by the one diagnostic report it must leave.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <random>
#include <thread>

#include "engine/platform/diagnostics.h"
#include "engine/render/image.h"
#include "engine/render/null_renderer.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/sprite.h"
#include "engine/storage/files.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"
#include "tools/drive/loopback_server.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Doubled braces are fmt's escape, so the first frame reads {{2,4},{20,10}}; `frame` is put in as
// it stands and needs single ones. The first frame is sound in itself, so a sheet whose second is
// damaged shows whether anything of it was kept.
std::string sheetWith(std::string_view frame, std::string_view picture = "noise.png") {
    return fmt::format(R"(<plist><dict><key>frames</key><dict>
        <key>first</key><dict><key>frame</key><string>{{{{2,4}},{{20,10}}}}</string></dict>
        <key>second</key><dict>{}</dict></dict>
        <key>metadata</key><dict><key>textureFileName</key><string>{}</string></dict></dict></plist>)",
                       frame, picture);
}

const std::string kSliced =
    "<key>frame</key><string>{{0,0},{64,32}}</string><key>slice</key><string>{1,2,3,4}</string>";

class Pictures : public EngineTest {
protected:
    Pictures() {
        // The generator keeps its default seed, so the noise is the same in each run.
        std::minstd_rand random;
        noise.pixels.resize(64 * 32 * Image::kChannels);
        for (std::uint8_t& byte : noise.pixels) byte = static_cast<std::uint8_t>(random());
        EXPECT_TRUE(noise.savePng(dataDir.path() / "art/noise.png"));
        files().addSearchPath(dataDir.path());
    }

    void put(const std::string& name, std::string_view content) { replaceFile(dataDir.path() / name, content); }

    // Exactly one report may be there, and it must hold the name; clearing it lets the next case
    // start from none.
    static void expectOneReportOf(const std::string& name) {
        EXPECT_THAT(diagnostics::reports(), ElementsAre(HasSubstr(name)));
        diagnostics::clear();
    }

    Image noise{64, 32};
};

TEST_F(Pictures, APngComesBackAsItWasSaved) {
    const auto decoded = Image::decode(*files().read("art/noise.png"));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 64);
    EXPECT_EQ(decoded->pixels, noise.pixels);
}

TEST_F(Pictures, CutOffOrAbsurdPicturesAreRefusedWhetherMeasuredOrDecoded) {
    for (const char* name : {"art/noise.png", "samples/news_dice.jpg"}) {
        const std::string whole = *files().read(name);
        EXPECT_EQ(Image::measure(whole).value().width, Image::decode(whole).value().width) << name;
        // Nothing at all, a mere beginning, one half, and all but the last byte: measuring has to
        // notice a missing end just as decoding does.
        for (const std::size_t length : {std::size_t{0}, std::size_t{20}, whole.size() / 2, whole.size() - 1}) {
            EXPECT_FALSE(Image::measure(whole.substr(0, length))) << name << length;
            EXPECT_FALSE(Image::decode(whole.substr(0, length))) << name << length;
        }
        const Image size = *Image::measure(whole);
        // The limit is inclusive and goes by the longer side: the noise passes at 64 and is
        // refused at 63.
        const int longest = std::max(size.width, size.height);
        EXPECT_TRUE(Image::decode(whole, longest)) << name;
        EXPECT_FALSE(Image::measure(whole, longest - 1)) << name;
        EXPECT_FALSE(Image::decode(whole, longest - 1)) << name;
    }
    // A PNG keeps its width in four bytes, highest first, after 8 of signature and 8 for the
    // chunk's length and type. With the upper two replaced, 00 00 00 40 becomes 7f ff 00 40, over
    // two thousand million pixels.
    constexpr std::size_t kWidthAt = 16;
    EXPECT_FALSE(Image::measure(files().read("art/noise.png")->replace(kWidthAt, 2, "\x7f\xff")));
}

TEST_F(Pictures, APictureIsAFrameOfASheetOrAFile) {
    put("art/sheet.plist", sheetWith(kSliced));
    ASSERT_TRUE(spriteFrames().addSheet("art/sheet.plist"));
    EXPECT_EQ(spriteFrames().find("first")->getPixels(), (Rect{{2, 4}, {20, 10}}));
    // A frame's size is half its pixels: 64 by 32 becomes 32 by 16.
    EXPECT_EQ(spriteFrames().find("second")->getSize(), (Size{32, 16}));
    EXPECT_EQ(spriteFrames().find("second")->getSlice(), (Insets{1, 2, 3, 4}));

    EXPECT_FALSE(spriteFrames().findPicture("third"));
    EXPECT_TRUE(spriteFrames().findPicture("art/noise.png"));
    // The one report must come from here: had findPicture left one as well, there would be two.
    EXPECT_FALSE(spriteFrames().requirePicture("third"));
    expectOneReportOf("third");
}

TEST_F(Pictures, ADamagedSheetIsNamedAndAddsNothing) {
    put("art/cut.png", files().read("art/noise.png")->substr(0, 100));
    // In turn: text cut off within the second frame, no frames at all, a frame reaching to 68 in a
    // picture 64 wide, a size that is no number, no rectangle, and pictures cut short or absent.
    // The report names the picture where that is at fault, otherwise the sheet.
    const std::vector<std::pair<std::string, std::string>> cases{
        {sheetWith(kSliced).substr(0, 150), "sheet.plist"},
        {"<plist/>", "sheet.plist"},
        {sheetWith("<key>frame</key><string>{{60,0},{8,8}}</string>"), "sheet.plist"},
        {sheetWith("<key>frame</key><string>{{0,0},{nan,8}}</string>"), "sheet.plist"},
        {sheetWith(""), "sheet.plist"},
        {sheetWith(kSliced, "cut.png"), "cut.png"},
        {sheetWith(kSliced, "gone.png"), "gone.png"},
    };
    for (const auto& [content, culprit] : cases) {
        put("art/sheet.plist", content);
        EXPECT_FALSE(spriteFrames().addSheet("art/sheet.plist")) << content;
        EXPECT_FALSE(spriteFrames().find("first"));
        expectOneReportOf(culprit);
    }
}

TEST_F(Pictures, BackgroundLoadsAndDecodesAnswerLaterAndNeverAfterTheCacheHasGone) {
    put("cut.png", "\x89PNG");
    const std::string bytes = *files().read("art/noise.png");
    NullRenderer renderer;
    for (const bool onThread : {false, true}) {
        // Declared outside the cache's block, since the callbacks hold references to them.
        std::map<std::string, Texture*> answers;
        std::vector<std::thread::id> keptOn;
        {
            TextureCache cache(renderer, onThread);
            const auto load = [&](const std::string& path) {
                cache.loadAsync(path, [&answers, path](Texture* texture) { answers[path] = texture; });
            };
            const auto decode = [&](const std::string& key, int longestSide, bool keeps = true) {
                const auto keep = [this, &keptOn](const Image& image) {
                    keptOn.push_back(std::this_thread::get_id());
                    EXPECT_EQ(image.pixels, noise.pixels);
                };
                cache.decodeAsync(key, bytes, longestSide, keeps ? keep : std::function<void(const Image&)>(),
                                  [&answers, key](Texture* texture) { answers[key] = texture; });
            };
            load("art/noise.png");
            load("cut.png");
            decode("noise", 64);
            decode("too long", 63);
            // Even without a thread, nothing is answered within the call itself.
            EXPECT_TRUE(answers.empty());
            ASSERT_TRUE(stepUntil([&] { return answers.size() == 4; }));
            EXPECT_EQ(answers["art/noise.png"]->getPixelSize(), (Size{64, 32}));
            EXPECT_EQ(answers["cut.png"], nullptr);
            EXPECT_EQ(answers["noise"], cache.find("noise"));
            EXPECT_EQ(answers["noise"]->getPixelSize(), (Size{64, 32}));
            EXPECT_EQ(answers["too long"], nullptr);
            EXPECT_FALSE(cache.find("too long"));
            ASSERT_EQ(keptOn.size(), 1);
            EXPECT_EQ(keptOn.front() != std::this_thread::get_id(), onThread);
            // Both are still unanswered when the cache goes at the end of this block, so the count
            // below must stay at four.
            load("icon.png");
            decode("late", 64, false);
        }
        frames(2);
        EXPECT_EQ(answers.size(), 4);
        expectOneReportOf("cut.png");
    }
}

// A draw call has one texture, which software rasterisers pay for at every pixel, so what overlaps the labels is
// drawn in turns with them, and what does not is drawn together.
TEST_F(Pictures, AThousandSpritesWithLabelsBetweenThemAreOneDrawCallForEachTextureWhereNothingOverlaps) {
    const auto addSprites = [&](Vec2 step) {
        scene().removeAllChildren();
        for (int index = 0; index < 1000; ++index) {
            const Vec2 place{static_cast<float>(index % 40), static_cast<float>(index / 40)};
            scene().addChild(create<Sprite>("art/noise.png"))->setPosition({place.x * step.x, place.y * step.y});
            if (index % 10 == 0) {
                scene()
                    .addChild(create<Text>(FontStyle{.outline = 2}, std::to_string(index)))
                    ->setPosition({place.x * step.x, place.y * step.y + 16});
            }
        }
        director().draw();
        return director().getDrawCalls();
    };
    // All in one heap, the order must hold: 100 labels split the sprites into 101 runs, 201 calls
    // in all. Set 66 by 60 apart, sprites of 32 by 16 touch nothing.
    EXPECT_EQ(addSprites({0, 0}), 201);
    EXPECT_EQ(addSprites({66, 60}), 2);
}

}  // namespace
}  // namespace engine

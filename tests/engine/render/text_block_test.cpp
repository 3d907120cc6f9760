/*
 * Checks two layers of text handling: turning raw bytes into drawable characters, and measuring,
 * wrapping and shrinking blocks of text. Most expected widths are measured with the same engine
 * instead of written down, so the tests hold relations between sizes and not the metrics of one
 * font. The last test puts its own font files on the search path and checks both the fallback and
 * the diagnostics log.
 */
#include "engine/render/text_block.h"

#include <gmock/gmock.h>

#include "engine/platform/diagnostics.h"
#include "engine/render/unicode.h"
#include "engine/storage/files.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextSetting : public EngineTest {
protected:
    static float widthOf(const std::string& text) { return TextBlock(text, {}).getSize().width; }
    // A line is 1.2 fitted font sizes high, so four lines at size 24 are 115.2 high and give 4.
    // Rounding absorbs float error.
    static long countLines(const TextBlock& block) {
        return std::lround(block.getSize().height / block.getFittedFontSize() / 1.2f);
    }
};

TEST(Unicode, AnyBytesBecomeDrawableCharacters) {
    // Combining marks merge only where a single composed character exists, so q with an acute
    // stays two characters. Malformed input gives one U+FFFD for each bad byte, and the valid
    // bytes after it survive.
    const std::vector<std::pair<std::string, std::u32string>> cases{
        {"aé€😀", U"aé€😀"},
        {"a\u0306\u0301 O\u0323\u0302 y\u0303", U"ắ Ộ ỹ"},
        {"q\u0301á\u0300", U"q\u0301á\u0300"},
        {"a\tb\r\n\u200b", U"a b\n"},
        {"\xe1\xba", U"\uFFFD\uFFFD"},
        {"\xe1z\x80", U"\uFFFDz\uFFFD"},
        {"\xc0\xaf", U"\uFFFD\uFFFD"},
        {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"\xf7\xbf\xbf\xbf\xff", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [bytes, characters] : cases) EXPECT_TRUE(toDrawable(bytes) == characters) << bytes;
    EXPECT_EQ(toUtf8(U"aé€😀"), "aé€😀");
}

TEST_F(TextSetting, PairsAreKernedButDigitsKeepTheirWidth) {
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 0.5f);
    EXPECT_FLOAT_EQ(widthOf("1111"), widthOf("8080"));
    EXPECT_FLOAT_EQ(widthOf("😀"), widthOf("\xff"));
    EXPECT_EQ(widthOf(""), 0);
}

TEST_F(TextSetting, LinesBreakAtSpacesAndNewlinesBeforeTextShrinks) {
    const float room = widthOf("xin chào");
    // The room fits one phrase, so the first paragraph takes two lines; the empty line and the
    // last word make four. A box height of 0 sets no limit, which is why the size stays 24.
    const TextBlock wrapped("xin chào xin chào\n\nbạn", {.box = {room, 0}, .wrap = true});
    EXPECT_EQ(countLines(wrapped), 4);
    EXPECT_EQ(wrapped.getFittedFontSize(), 24);
    EXPECT_FLOAT_EQ(wrapped.getSize().width, room);

    // Without wrapping, half the room halves the font size from 24 to 12.
    const TextBlock squeezed("xin chào", {.box = {room / 2, 0}});
    EXPECT_EQ(countLines(squeezed), 1);
    EXPECT_FLOAT_EQ(squeezed.getFittedFontSize(), 12);

    const std::string amount = "999.999.999.999";
    // An amount has no space to break at, so it shrinks even with wrapping on.
    EXPECT_EQ(countLines(TextBlock(amount, {.box = {widthOf(amount) * 0.8f, 0}, .wrap = true})), 1);
}

TEST_F(TextSetting, NoTextLeavesItsBox) {
    const std::string sentence = "Xếp mười ba lá bài thành ba chi và thắng cả bàn.";
    for (const std::string& text : {sentence, std::string(5000, 'W'), std::string(40, '\n'), std::string(99, ' ')}) {
        for (const Size box : {Size{300, 60}, Size{40, 400}, Size{0.5f, 0.5f}}) {
            for (const bool wrap : {false, true}) {
                const Size size = TextBlock(text, {.font = {.outline = 2}, .box = box, .wrap = wrap}).getSize();
                EXPECT_LE(size.width, box.width * 1.001f);
                EXPECT_LE(size.height, box.height * 1.001f);
            }
        }
    }
    // The bounds above would also pass for tiny text; this keeps shrinking from going too far.
    EXPECT_GT(TextBlock(sentence, {.box = {200, 60}, .wrap = true}).getFittedFontSize(), 16);
}

TEST_F(TextSetting, BadFontsAreReportedAndTheStandardOneTakesOver) {
    replaceFile(dataDir.path() / "good.fnt",
                R"({"font": "Roboto-Black.ttf", "size": 30, "outline": 2, "outlineColor": "#0d1b2e"})");
    replaceFile(dataDir.path() / "bad.fnt", R"({"font": "Roboto-Black.ttf", "size": "big"})");
    replaceFile(dataDir.path() / "fonts/bad.ttf", "not a font");
    files().addSearchPath(dataDir.path());

    EXPECT_EQ(fonts().loadStyle("good.fnt"), (FontStyle{"Roboto-Black.ttf", 30, 2, {0x0d, 0x1b, 0x2e}}));
    EXPECT_EQ(fonts().loadStyle("bad.fnt"), FontStyle());
    EXPECT_EQ(TextBlock("abc", {.font = {.face = "bad.ttf"}}).getSize().width, widthOf("abc"));
    // ElementsAre also proves that good.fnt caused no report.
    EXPECT_THAT(diagnostics::reports(), ElementsAre(HasSubstr("bad.fnt"), HasSubstr("bad.ttf")));
    diagnostics::clear();
}

}  // namespace
}  // namespace engine

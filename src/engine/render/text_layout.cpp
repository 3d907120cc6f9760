/*
 * Breaks text into lines of placed letters and finds a font size at which they fit the box. The
 * wanted size is tried first; wrapped text that fails is broken anew at smaller sizes, and
 * whatever still sticks out is scaled down without moving a break. That last step changes only the
 * font size, since positions, widths and the outline are all in ems.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/render/typeface.h"
#include "engine/render/unicode.h"

namespace engine {
namespace {

using Line = TextLayout::Line;

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// Lets text fit a box that was made from its own measured size, rounding errors and all.
constexpr float kSlack = 1.0001f;
// Eight halvings narrow a size of 24 down to steps of about 0.09.
constexpr int kFittingRounds = 8;
/// Wrapped text shrinks this far to keep a long word whole; a still longer word is cut.
constexpr float kLeastShareForWholeWords = 0.6f;

/// Sets as much of `paragraph` as fits in `limit`, one character at least, and takes it off.
Line takeLine(std::u32string_view& paragraph, Typeface& face, float limit, bool& hasCutWord) {
    Line line;
    std::size_t wordEnd = 0;
    float widthAtWordEnd = 0;
    for (std::size_t index = 0; index < paragraph.size(); ++index) {
        const char32_t character = paragraph[index];
        // Only the first space after a word marks a break, so a wrapped line's width leaves out
        // the spaces there.
        if (index > 0 && character == U' ' && paragraph[index - 1] != U' ') {
            wordEnd = index;
            widthAtWordEnd = line.width;
        }
        const float x = line.width + (index > 0 ? face.getKerning(paragraph[index - 1], character) : 0);
        const float end = x + face.getAdvance(character);
        // The first character is taken whatever the limit, or breakLines() would never finish.
        // With advances of 0.5 and no kerning, "ab cd" at a limit of 2 overflows at d, goes back
        // to "ab" and leaves "cd".
        if (index > 0 && end > limit) {
            if (wordEnd > 0) {
                line.letters.resize(wordEnd);
                line.width = widthAtWordEnd;
            } else {
                hasCutWord = true;
            }
            break;
        }
        line.letters.push_back({character, x});
        line.width = end;
    }
    paragraph.remove_prefix(std::min(paragraph.find_first_not_of(U' ', line.letters.size()), paragraph.size()));
    return line;
}

/// Returns whether every word stayed whole.
bool breakLines(std::u32string_view text, Typeface& face, float limit, std::vector<Line>& lines) {
    bool hasCutWord = false;
    lines.clear();
    // The end itself is a valid start: empty text gives one empty line, and a final newline adds
    // one.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        std::u32string_view paragraph = text.substr(start, end - start);
        do {
            lines.push_back(takeLine(paragraph, face, limit, hasCutWord));
        } while (!paragraph.empty());
        start = end + 1;
    }
    return !hasCutWord;
}

}  // namespace

TextLayout::TextLayout(std::string_view utf8, const TextFormat& format, Typeface& face) {
    if (!(format.font.size > 0)) return;
    const std::u32string text = toDrawable(utf8);
    const Size box{format.box.width > 0 ? format.box.width : kUnlimited,
                   format.box.height > 0 ? format.box.height : kUnlimited};
    outline = std::clamp(format.font.outline / format.font.size, 0.f, 1.f);

    // Each call replaces fontSize and lines, so the last size tried is the one that stays.
    const auto fitsAt = [&](float size) {
        fontSize = size;
        const float limit = format.wrap ? box.width * kSlack / size - 2 * outline : kUnlimited;
        const bool wordsAreWhole = breakLines(text, face, limit, lines);
        return getSize().height <= box.height * kSlack &&
               (wordsAreWhole || size <= format.font.size * kLeastShareForWholeWords);
    };
    if (!fitsAt(format.font.size) && format.wrap) {
        float fitting = 0;
        float tooLarge = format.font.size;
        for (int round = 0; round < kFittingRounds; ++round) {
            const float middle = (fitting + tooLarge) / 2;
            (fitsAt(middle) ? fitting : tooLarge) = middle;
        }
        // The last round may have failed, so the best size that passed is set again.
        if (fitting > 0) fitsAt(fitting);
    }
    if (const Size size = getSize(); size.width > box.width * kSlack || size.height > box.height * kSlack) {
        // Unwrapped text 300 wide in a box of 200 goes from size 24 to 16. An unlimited side gives
        // an infinite ratio, which min() passes over.
        fontSize *= std::min(size.width > 0 ? box.width / size.width : 1, box.height / size.height);
    }
}

Size TextLayout::getSize() const {
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return Size{widest > 0 ? widest + 2 * outline : 0, static_cast<float>(lines.size()) * kLineHeight} * fontSize;
}

}  // namespace engine

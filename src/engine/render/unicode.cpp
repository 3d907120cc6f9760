/*
 * Turns UTF-8 into code points and back, and prepares text for drawing. Decoding takes one
 * character at a time off the front of a view, so toDrawable() and fromUtf8() are loops that run
 * until the view is empty. toDrawable() also joins each character with the last one kept, which
 * lets a vowel gather several marks in turn. splitCharacters() works on decoded text and groups
 * code points by looking only at the current one and whether a joiner came just before.
 */
#include "engine/render/unicode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace engine {
namespace {

constexpr int kPayloadBits = 6;
constexpr char32_t kPayloadMask = 0x3f;
constexpr char32_t kContinuation = 0x80;
/// The first character that needs 1, 2, 3 and 4 bytes, and the first that does not exist.
constexpr std::array<char32_t, 5> kFirstOfLength{0, 0x80, 0x800, 0x10000, 0x110000};

/// Each vowel bare, then under the tone marks in the order of kTones.
constexpr std::u32string_view kVowels =
    U"aàáảãạăằắẳẵặâầấẩẫậeèéẻẽẹêềếểễệiìíỉĩịoòóỏõọôồốổỗộơờớởỡợuùúủũụưừứửữựyỳýỷỹỵ"
    U"AÀÁẢÃẠĂẰẮẲẴẶÂẦẤẨẪẬEÈÉẺẼẸÊỀẾỂỄỆIÌÍỈĨỊOÒÓỎÕỌÔỒỐỔỖỘƠỜỚỞỠỢUÙÚỦŨỤƯỪỨỬỮỰYỲÝỶỸỴ";
constexpr std::u32string_view kTones = U"\u0300\u0301\u0309\u0303\u0323";
// Six forms to a vowel, so index / 6 picks the vowel and index % 6 its tone: 0 is bare, 1 to 5
// follow kTones. Both tables have to keep this order.
constexpr std::size_t kVowelForms = kTones.size() + 1;

/// The marks that make another vowel of a vowel.
struct VowelMark {
    char32_t mark;
    std::u32string_view from;
    std::u32string_view to;
};
// `from` and `to` run in parallel, and each letter of `to` has to be a bare entry of kVowels.
constexpr std::array<VowelMark, 3> kVowelMarks{{
    {U'\u0302', U"aeoAEO", U"âêôÂÊÔ"},
    {U'\u0306', U"aA", U"ăĂ"},
    {U'\u031B', U"ouOU", U"ơưƠƯ"},
}};

/// The one character for a letter and a mark, or 0.
char32_t compose(char32_t letter, char32_t mark) {
    if (mark < U'\u0300' || mark > U'\u036F') return 0;
    const std::size_t index = kVowels.find(letter);
    if (index == kVowels.npos) return 0;
    const std::size_t form = index % kVowelForms;
    if (const std::size_t tone = kTones.find(mark); tone != kTones.npos) {
        // Only a bare vowel takes a tone. From a toned one, the sum could run into the forms of
        // the next vowel.
        return form == 0 ? kVowels[index + 1 + tone] : 0;
    }
    for (const VowelMark& rule : kVowelMarks) {
        // The lookup uses the bare vowel and the tone is put back afterwards, so marks may come in
        // either order. For ẹ and U+0302: index 23, form 5, bare e at 18, ê at 24, and 24 + 5 is
        // ệ.
        const std::size_t vowel = rule.from.find(kVowels[index - form]);
        if (rule.mark == mark && vowel != rule.from.npos) return kVowels[kVowels.find(rule.to[vowel]) + form];
    }
    return 0;
}

// Takes one character off the front of the view, which must not be empty. On failure only the lead
// byte is gone, so decoding resumes at the very next byte: 0xC3 0x41 gives the replacement
// character and then A.
char32_t takeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<std::uint8_t>(utf8.front());
    // The leading one bits of the first byte give the sequence length. None means ASCII, and
    // exactly one marks a continuation byte, which cannot lead.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    utf8.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || utf8.size() < length - 1) return kReplacementCharacter;

    // The shift binds before the mask: for 0xE1 the length is 3, 0x7f >> 3 is 0x0f, and the
    // payload is 1.
    char32_t character = lead & 0x7f >> length;
    for (const char next : utf8.substr(0, length - 1)) {
        const char32_t byte = static_cast<std::uint8_t>(next);
        if ((byte & ~kPayloadMask) != kContinuation) return kReplacementCharacter;
        character = character << kPayloadBits | (byte & kPayloadMask);
    }
    const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
    // Refuses characters written with more bytes than they need, such as 0xC0 0x80 for 0, and
    // those past the last code point.
    if (isSurrogate || character < kFirstOfLength[length - 1] || character >= kFirstOfLength[length]) {
        return kReplacementCharacter;
    }
    utf8.remove_prefix(length - 1);
    return character;
}

using Range = std::array<char32_t, 2>;

template <std::size_t N>
bool isInAny(const std::array<Range, N>& ranges, char32_t character) {
    return std::ranges::any_of(ranges, [&](Range range) { return character >= range[0] && character <= range[1]; });
}

constexpr char32_t kZeroWidthJoiner = U'\u200D';

}  // namespace

bool isInvisible(char32_t character) {
    // Both ends of a range count. The newline falls in the first range, hence the exception below.
    constexpr std::array<Range, 5> kRanges{
        {{0, 0x1f}, {0x7f, 0x9f}, {0x200b, 0x200f}, {0xfe00, 0xfe0f}, {0xfeff, 0xfeff}}};
    return character != U'\n' && isInAny(kRanges, character);
}

bool extendsCharacter(char32_t character) {
    // The combining marks of Latin, Greek and Cyrillic, which the faces draw, and the selectors, tones and tags of
    // emoji.
    constexpr std::array<Range, 15> kRanges{{
        {0x0300, 0x036f},
        {0x0483, 0x0489},
        {0x1ab0, 0x1aff},
        {0x1dc0, 0x1dff},
        {0x200c, 0x200d},
        {0x20d0, 0x20ff},
        {0x2de0, 0x2dff},
        {0xa66f, 0xa672},
        {0xa674, 0xa67d},
        {0xa69e, 0xa69f},
        {0xfe00, 0xfe0f},
        {0xfe20, 0xfe2f},
        {0x1f3fb, 0x1f3ff},
        {0xe0020, 0xe007f},
        {0xe0100, 0xe01ef},
    }};
    return isInAny(kRanges, character);
}

std::vector<std::u32string> splitCharacters(std::u32string_view characters) {
    std::vector<std::u32string> split;
    bool joined = false;
    for (const char32_t character : characters) {
        // A joiner is itself in the ranges of extendsCharacter(), so it stays with the character
        // before it, and `joined` then pulls in the one after.
        if (split.empty() || !(joined || extendsCharacter(character))) split.emplace_back();
        split.back() += character;
        joined = character == kZeroWidthJoiner;
    }
    return split;
}

std::u32string toDrawable(std::string_view utf8) {
    std::u32string characters;
    // Each character uses up at least one byte, so this is always enough room.
    characters.reserve(utf8.size());
    while (!utf8.empty()) {
        const char32_t character = takeCharacter(utf8);
        // Composing looks at the last character kept, so a dropped one, such as a zero-width
        // space, does not keep a mark from its letter. A mark that finds no match is kept as it
        // is.
        if (const char32_t joined = characters.empty() ? 0 : compose(characters.back(), character)) {
            characters.back() = joined;
        } else if (character == U'\t') {
            // Tested before isInvisible(), which would drop the tab as a control.
            characters += U' ';
        } else if (!isInvisible(character)) {
            characters += character;
        }
    }
    return characters;
}

std::u32string fromUtf8(std::string_view utf8) {
    std::u32string characters;
    while (!utf8.empty()) characters += takeCharacter(utf8);
    return characters;
}

std::string toUtf8(std::u32string_view characters) {
    constexpr std::array<char32_t, 4> kLeads{0, 0xc0, 0xe0, 0xf0};
    std::string utf8;
    for (const char32_t character : characters) {
        std::size_t following = 0;
        while (following < 3 && character >= kFirstOfLength[following + 1]) ++following;
        // U+1EA1 needs two following bytes: the lead is 0xe0 | 1, and the loop adds 0xba and 0xa1,
        // highest bits first.
        utf8 += static_cast<char>(kLeads[following] | character >> following * kPayloadBits);
        while (following-- > 0) {
            utf8 += static_cast<char>(kContinuation | (character >> following * kPayloadBits & kPayloadMask));
        }
    }
    return utf8;
}

}  // namespace engine

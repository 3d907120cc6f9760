/*
 * Turns UTF-8 into Java strings and back, with UTF-16 units as the form in between. toJava writes
 * one unit for a character below 0x10000 and a high and low pair for the rest; fromJava joins such
 * pairs again before it encodes the result as UTF-8.
 */
#include "java_strings.h"

#include <vector>

#include "engine/render/unicode.h"

namespace tresk::jni {
namespace {

// A character beyond the first 65,536 takes two units, which carry ten bits each.
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighUnit = 0xD800;
constexpr char32_t kLowUnit = 0xDC00;
constexpr char32_t kTenBits = 0x3FF;

bool isUnitOf(char32_t kind, char32_t unit) {
    return (unit & ~kTenBits) == kind;
}

}  // namespace

jstring toJava(JNIEnv& env, std::string_view utf8) {
    std::vector<jchar> units;
    // The extra unit makes even an empty text allocate, so data() has storage behind it.
    units.reserve(utf8.size() + 1);
    for (const char32_t character : engine::fromUtf8(utf8)) {
        if (character < kFirstPaired) {
            units.push_back(static_cast<jchar>(character));
        } else {
            // The shift binds before the "|". For 0x1F600 the difference is 0xF600, whose upper
            // bits 0x3D give 0xD83D; the low bits 0x200 give 0xDE00.
            units.push_back(static_cast<jchar>(kHighUnit | (character - kFirstPaired) >> 10));
            units.push_back(static_cast<jchar>(kLowUnit | (character & kTenBits)));
        }
    }
    return env.NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string fromJava(JNIEnv& env, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(static_cast<std::size_t>(env.GetStringLength(text)));
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string characters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // The bounds test must precede the look at the next unit, since a text can end in a lone
        // high unit. Such a unit becomes the replacement character.
        if (isUnitOf(kHighUnit, unit) && i + 1 < units.size() && isUnitOf(kLowUnit, units[i + 1])) {
            characters.push_back(kFirstPaired + ((unit & kTenBits) << 10 | (units[++i] & kTenBits)));
        } else {
            characters += isUnitOf(kHighUnit, unit) || isUnitOf(kLowUnit, unit) ? engine::kReplacementCharacter : unit;
        }
    }
    return engine::toUtf8(characters);
}

}  // namespace tresk::jni

#pragma once

#include <string_view>
#include <vector>

#include "engine/render/text_block.h"

namespace engine {

/// From one baseline to the next, in ems. It leaves room for the stacked marks of Vietnamese.
inline constexpr float kLineHeight = 1.2f;

/// Text broken into lines and fitted to its box. Lengths within lines are in ems.
struct TextLayout {
    struct Letter {
        char32_t character = 0;
        float x = 0;
    };
    struct Line {
        std::vector<Letter> letters;
        float width = 0;
    };

    TextLayout(std::string_view utf8, const TextFormat& format, Typeface& face);

    /// In design units, the outline included.
    Size getSize() const;

    std::vector<Line> lines;
    float fontSize = 0;
    /// In ems, so that it shrinks with the letters.
    float outline = 0;
};

}  // namespace engine

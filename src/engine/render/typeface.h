#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

/// How much of each pixel a glyph covers, the top row first.
struct Coverage {
    /// From the pen on the baseline to the top left corner, y up.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;

    /// 0 outside.
    int at(int x, int y) const { return x < 0 || y < 0 || x >= width || y >= height ? 0 : values[y * width + x]; }
};

/// One font file. Its measures are in ems, so they hold at every size.
class Typeface {
public:
    /// Glyphs can be shifted right by this fraction of a pixel at a time.
    static constexpr int kSubpixels = 4;
    /// Sizes are whole multiples of this fraction of a pixel.
    static constexpr int kSizeSteps = 4;

    /// A file that is not a font gives a face whose characters are all blank.
    explicit Typeface(const std::filesystem::path& file);
    ~Typeface();

    bool isUsable() const;
    float getAscent() const;
    float getDescent() const;
    /// Whether the face has a glyph of its own for the character; others are drawn as the replacement character.
    bool provides(char32_t character) const;
    float getAdvance(char32_t character);
    float getKerning(char32_t left, char32_t right);

    /// `size` is the em in size steps, `shift` in subpixels.
    Coverage rasterise(char32_t character, int size, int shift);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine

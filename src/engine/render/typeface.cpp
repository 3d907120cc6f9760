#include "engine/render/typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "engine/platform/sdl_handle.h"
#include "engine/render/unicode.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using Font = SdlHandle<TTF_Font, TTF_CloseFont>;

/// The library measures in whole pixels, so measures are taken at a size where a pixel is next to nothing.
constexpr int kMeasuringEm = 2048;
/// At this resolution a point is a pixel.
constexpr int kPointsPerInch = 72;
constexpr char32_t kGap = U'\u2003';

struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
};

/// From memory, which must outlive the font: given a file, the library seeks and reads it for every glyph.
Font openFont(const std::string& bytes) {
    if (bytes.empty()) return nullptr;
    Font font(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE, kMeasuringEm));
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

float toEms(int pixels) {
    return static_cast<float>(pixels) / kMeasuringEm;
}

/// Averages the columns of a glyph that was drawn kSubpixels times too wide, and drops its blank margins.
Coverage narrow(const SDL_Surface& wide, int penX, int baselineY, int shift) {
    constexpr int kSubpixels = Typeface::kSubpixels;
    const auto alphaAt = [&](int x, int y) {
        return static_cast<const Uint32*>(wide.pixels)[y * wide.pitch / sizeof(Uint32) + x] >> 24;
    };
    SDL_Rect ink{};
    for (int y = 0; y < wide.h; ++y) {
        for (int x = 0; x < wide.w; ++x) {
            const SDL_Rect pixel{x, y, 1, 1};
            if (alphaAt(x, y) != 0) SDL_UnionRect(&ink, &pixel, &ink);
        }
    }
    if (SDL_RectEmpty(&ink)) return {};

    const auto columnOf = [&](int x) { return static_cast<int>(std::floor((x - penX + shift) / double{kSubpixels})); };
    Coverage glyph{columnOf(ink.x), baselineY - ink.y, columnOf(ink.x + ink.w - 1) - columnOf(ink.x) + 1, ink.h};
    glyph.values.reserve(static_cast<std::size_t>(glyph.width) * glyph.height);
    for (int y = ink.y; y < ink.y + ink.h; ++y) {
        for (int column = 0; column < glyph.width; ++column) {
            const int first = (glyph.left + column) * kSubpixels + penX - shift;
            Uint32 sum = 0;
            for (int x = std::max(first, 0); x < std::min(first + kSubpixels, wide.w); ++x) sum += alphaAt(x, y);
            glyph.values.push_back(static_cast<std::uint8_t>(sum / kSubpixels));
        }
    }
    return glyph;
}

}  // namespace

struct Typeface::State {
    char32_t substitute(char32_t character) const {
        return TTF_GlyphIsProvided32(measuring.get(), character) ? character : kReplacementCharacter;
    }

    int measure(std::u32string_view characters) const {
        int width = 0;
        TTF_SizeUTF8(measuring.get(), toUtf8(characters).c_str(), &width, nullptr);
        return width;
    }

    /// The width of the character between two gaps.
    int measureAlone(char32_t character) {
        const auto [entry, isNew] = widthsAlone.try_emplace(character);
        if (isNew) entry->second = measure(std::u32string{kGap, character, kGap});
        return entry->second;
    }

    Library library;
    std::string bytes;
    Font measuring;
    Font drawing;
    int drawingSize = 0;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<char32_t, int> widthsAlone;
    std::unordered_map<std::uint64_t, float> kernings;
};

Typeface::Typeface(const std::filesystem::path& file) : state_(std::make_unique<State>()) {
    state_->bytes = readWholeFile(file).value_or("");
    state_->measuring = openFont(state_->bytes);
}

Typeface::~Typeface() = default;

bool Typeface::isUsable() const {
    return state_->measuring != nullptr;
}

bool Typeface::provides(char32_t character) const {
    return isUsable() && TTF_GlyphIsProvided32(state_->measuring.get(), character);
}

float Typeface::getAscent() const {
    return isUsable() ? toEms(TTF_FontAscent(state_->measuring.get())) : 0;
}

float Typeface::getDescent() const {
    return isUsable() ? toEms(-TTF_FontDescent(state_->measuring.get())) : 0;
}

float Typeface::getAdvance(char32_t character) {
    const auto [entry, isNew] = state_->advances.try_emplace(character);
    if (isNew && isUsable()) {
        int advance = 0;
        TTF_GlyphMetrics32(state_->measuring.get(), state_->substitute(character), nullptr, nullptr, nullptr, nullptr,
                           &advance);
        entry->second = toEms(advance);
    }
    return entry->second;
}

float Typeface::getKerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = state_->kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew && isUsable()) {
        // The library's own kerning call misses the OpenType tables that its line layout reads, so the pair is laid
        // out together and apart, between em spaces that take up any overhang.
        const int together = state_->measure(std::u32string{kGap, left, right, kGap});
        const int gap = state_->measureAlone(kGap) / 3;
        const int apart = state_->measureAlone(left) + state_->measureAlone(right) - 2 * gap;
        // Glyphs are drawn one by one, so the ligatures that f begins must not narrow the pair.
        const bool isLigature = left == U'f' && (right == U'f' || right == U'i' || right == U'l');
        entry->second = isLigature ? 0 : toEms(together - apart);
    }
    return entry->second;
}

Coverage Typeface::rasterise(char32_t character, int size, int shift) {
    if (!state_->drawing) state_->drawing = openFont(state_->bytes);
    TTF_Font* font = state_->drawing.get();
    if (!font || !isUsable()) return {};
    if (std::exchange(state_->drawingSize, size) != size) {
        TTF_SetFontSizeDPI(font, size, kPointsPerInch / kSizeSteps * kSubpixels, kPointsPerInch / kSizeSteps);
    }

    character = state_->substitute(character);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    const SdlSurface wide(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    if (!wide) return {};
    // The surface is one line high, and grows where the glyph sticks out to the left or the top.
    return narrow(*wide, std::max(0, -left), std::max(TTF_FontAscent(font), top), shift);
}

}  // namespace engine

#include "engine/render/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>

#include "engine/platform/sdl_handle.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegStart = "\xff\xd8";
constexpr std::string_view kJpegEnd = "\xff\xd9";

std::size_t readBigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::size_t value = 0;
    for (const char byte : bytes.substr(at, length)) value = value << CHAR_BIT | static_cast<std::uint8_t>(byte);
    return value;
}

std::optional<Image> ofSize(std::size_t width, std::size_t height, int longestSide) {
    const auto longest = static_cast<std::size_t>(std::clamp(longestSide, 0, Image::kLongestSide));
    if (width == 0 || height == 0 || width > longest || height > longest) return std::nullopt;
    return Image{static_cast<int>(width), static_cast<int>(height)};
}

/// A chunk is a length, a type, the data and a checksum. The first holds the size, and IEND is the last.
std::optional<Image> measurePng(std::string_view bytes, int longestSide) {
    constexpr std::size_t kChunkOverhead = 12;
    std::optional<Image> image;
    for (std::size_t at = kPngSignature.size(); at + kChunkOverhead <= bytes.size();
         at += kChunkOverhead + readBigEndian(bytes, at, 4)) {
        const std::string_view type = bytes.substr(at + 4, 4);
        if (type == "IEND") return image;
        if (at == kPngSignature.size() && type == "IHDR") {
            image = ofSize(readBigEndian(bytes, at + 8, 4), readBigEndian(bytes, at + 12, 4), longestSide);
        }
    }
    return std::nullopt;
}

/// A segment is a marker and a length that counts itself. The frame header, in one of three codings, holds the size.
std::optional<Image> measureJpeg(std::string_view bytes, int longestSide) {
    constexpr std::size_t kFirstFrameMarker = 0xffc0;
    constexpr std::size_t kLastFrameMarker = 0xffc2;
    constexpr std::size_t kFrameHeaderLength = 9;
    for (std::size_t at = kJpegStart.size(); at + kFrameHeaderLength <= bytes.size();
         at += 2 + readBigEndian(bytes, at + 2, 2)) {
        const std::size_t marker = readBigEndian(bytes, at, 2);
        if (marker < kFirstFrameMarker || marker > kLastFrameMarker) continue;
        if (bytes.find(kJpegEnd, at) == std::string_view::npos) break;
        return ofSize(readBigEndian(bytes, at + 7, 2), readBigEndian(bytes, at + 5, 2), longestSide);
    }
    return std::nullopt;
}

/// The library would do this by itself on first use, but not safely from two threads.
void loadCodecs() {
    [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

}  // namespace

std::optional<Image> Image::measure(std::string_view bytes, int longestSide) {
    if (bytes.starts_with(kPngSignature)) return measurePng(bytes, longestSide);
    if (bytes.starts_with(kJpegStart)) return measureJpeg(bytes, longestSide);
    return std::nullopt;
}

std::optional<Image> Image::decode(std::string_view bytes, int longestSide) {
    std::optional<Image> image = measure(bytes, longestSide);
    if (!image || bytes.size() > INT_MAX) return std::nullopt;
    loadCodecs();
    const SdlSurface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (!decoded || decoded->w != image->width || decoded->h != image->height) return std::nullopt;

    image->pixels.resize(static_cast<std::size_t>(image->width) * image->height * kChannels);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, viewAsSurface(*image).get(), nullptr) != 0) return std::nullopt;
    return image;
}

bool Image::savePng(const std::filesystem::path& path) const {
    if (pixels.empty() || pixels.size() != static_cast<std::size_t>(width) * height * kChannels) return false;
    loadCodecs();
    const SdlSurface surface = viewAsSurface(*this);
    // Room for the worst case: pixels that do not compress, a filter byte for each row, and the headers.
    std::string encoded(pixels.size() + pixels.size() / 2 + 1024, '\0');
    const SdlHandle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size())));
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), SDL_FALSE) != 0) return false;
    encoded.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return replaceFile(path, encoded);
}

}  // namespace engine

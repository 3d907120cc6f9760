#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory: RGBA with straight alpha, the top row first.
struct Image {
    static constexpr int kChannels = 4;
    static constexpr int kLongestSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// PNG or JPEG. Nothing for damaged data, or for a side longer than `longestSide`, which the headers tell before
    /// any pixel is decoded.
    static std::optional<Image> decode(std::string_view bytes, int longestSide = kLongestSide);
    /// The size of a PNG or JPEG whose data is all there, without its pixels. Far quicker than decode().
    static std::optional<Image> measure(std::string_view bytes, int longestSide = kLongestSide);
    /// Replaces the file whole or not at all.
    bool savePng(const std::filesystem::path& path) const;
};

}  // namespace engine

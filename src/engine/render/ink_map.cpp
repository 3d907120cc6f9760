#include "engine/render/ink_map.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

/// How far apart two corners may be and still count as the same, in pixels or texels.
constexpr float kSlack = 0.01f;
constexpr std::size_t kQuadCorners = 4;

/// The rectangle around the points, of which there is one at least.
Rect boundsOf(std::span<const Vec2> points) {
    Vec2 low{INFINITY, INFINITY};
    Vec2 high{-INFINITY, -INFINITY};
    for (const Vec2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

}  // namespace

InkMap::InkMap(const Image& image)
    : size_{static_cast<float>(image.width), static_cast<float>(image.height)},
      columns_((image.width + kCell - 1) / kCell),
      rows_((image.height + kCell - 1) / kCell) {
    std::vector<std::uint8_t> own(static_cast<std::size_t>(columns_ * rows_));
    if (std::ssize(image.pixels) >= static_cast<std::ptrdiff_t>(image.width) * image.height * Image::kChannels) {
        for (int y = 0; y < image.height; ++y) {
            const std::uint8_t* row =
                image.pixels.data() + static_cast<std::ptrdiff_t>(y) * image.width * Image::kChannels;
            std::uint8_t* cells = own.data() + static_cast<std::ptrdiff_t>(y / kCell) * columns_;
            for (int x = 0; x < image.width; x += kCell) {
                std::uint8_t alpha = 0;
                for (int texel = x; texel < std::min(x + kCell, image.width); ++texel)
                    alpha |= row[texel * Image::kChannels + 3];
                cells[x / kCell] |= static_cast<std::uint8_t>(alpha != 0);
            }
        }
    }
    cells_.assign(own.size(), 0);
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            if (own[static_cast<std::size_t>(row * columns_ + column)] == 0) continue;
            for (int near = std::max(row - 1, 0); near <= std::min(row + 1, rows_ - 1); ++near) {
                for (int beside = std::max(column - 1, 0); beside <= std::min(column + 1, columns_ - 1); ++beside)
                    cells_[static_cast<std::size_t>(near * columns_ + beside)] = 1;
            }
        }
    }
}

std::optional<Rect> InkMap::findReach(std::span<const Vertex> corners) const {
    if (corners.size() != kQuadCorners || cells_.empty()) return std::nullopt;
    // Corners go left and right at the bottom, then at the top.
    const auto texelOf = [&](const Vertex& corner) {
        return Vec2{corner.source.x * size_.width, corner.source.y * size_.height};
    };
    const Vec2 start = corners[0].position;
    const Vec2 across = corners[1].position - start;
    const Vec2 up = corners[2].position - start;
    const std::array texels{texelOf(corners[0]), texelOf(corners[1]), texelOf(corners[2]), texelOf(corners[3])};
    const Vec2 texelStart = texels[0];
    const Vec2 texelsAcross = texels[1] - texelStart;
    const Vec2 texelsUp = texels[2] - texelStart;
    const auto isFar = [](Vec2 one, Vec2 other) { return (one - other).length() > kSlack; };
    if (isFar(corners[3].position, start + across + up) || isFar(texels[3], texelStart + texelsAcross + texelsUp))
        return std::nullopt;
    const float texelArea = texelsAcross.x * texelsUp.y - texelsUp.x * texelsAcross.y;
    const float area = across.x * up.y - up.x * across.y;
    if (std::abs(texelArea) < kSlack || std::abs(area) < kSlack) return std::nullopt;
    // How many texels a step of a pixel along either axis of the surface spans.
    const Vec2 alongX = (texelsAcross * up.y - texelsUp * across.y) * (1 / area);
    const Vec2 alongY = (texelsUp * across.x - texelsAcross * up.x) * (1 / area);
    if (std::max(alongX.length(), alongY.length()) > kMostTexelsAPixel) return std::nullopt;

    // Where a texel lies on the surface.
    const auto placeOf = [&](Vec2 texel) {
        const Vec2 offset = texel - texelStart;
        const float shareAcross = (offset.x * texelsUp.y - texelsUp.x * offset.y) / texelArea;
        const float shareUp = (texelsAcross.x * offset.y - offset.x * texelsAcross.y) / texelArea;
        return start + across * shareAcross + up * shareUp;
    };
    const Rect source = boundsOf(texels);
    // Beyond its edges a picture repeats its outermost texels, which the cells do not tell of.
    if (source.left() < -kSlack || source.bottom() < -kSlack || source.right() > size_.width + kSlack ||
        source.top() > size_.height + kSlack)
        return std::nullopt;
    const auto cellOf = [](float texel, int count) {
        return std::clamp(static_cast<int>(std::floor(texel / kCell)), 0, count - 1);
    };
    std::vector<Vec2> reached;
    for (int row = cellOf(source.bottom(), rows_); row <= cellOf(source.top(), rows_); ++row) {
        int first = cellOf(source.left(), columns_);
        int last = cellOf(source.right(), columns_);
        while (first <= last && !isInked(first, row)) ++first;
        while (last >= first && !isInked(last, row)) --last;
        if (first > last) continue;
        // The inked cells of a row lie within the span from the first to the last, whose corners bound them all.
        const Rect span = intersect(source, {{static_cast<float>(first * kCell), static_cast<float>(row * kCell)},
                                             {static_cast<float>((last + 1 - first) * kCell), kCell}});
        for (const Vec2 texel : {span.origin, Vec2{span.right(), span.bottom()}, Vec2{span.left(), span.top()},
                                 Vec2{span.right(), span.top()}})
            reached.push_back(placeOf(texel));
    }
    if (reached.empty()) return Rect{};
    return boundsOf(reached);
}

}  // namespace engine

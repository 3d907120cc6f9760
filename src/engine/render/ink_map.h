#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/geometry.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"

namespace engine {

/// Where a picture is not clear, in square cells of its texels. A cell counts as inked when it or one of the eight
/// around it holds a texel that is not wholly clear, so that filtering, even from the next smaller levels, reads
/// nothing but clear texels outside the inked cells.
class InkMap {
public:
    static constexpr int kCell = 8;
    /// Past this many texels a pixel, smaller levels are read whose texels reach beyond a cell.
    static constexpr float kMostTexelsAPixel = 3;

    explicit InkMap(const Image& image);

    /// What a quad with these four corners can change on the surface when it draws this picture blended, as far as
    /// it lies on whole cells: nothing at all when it shows only clear texels. Nothing to tell for a quad that is no
    /// parallelogram, or that shrinks the picture so much that the smaller levels reach too far.
    std::optional<Rect> findReach(std::span<const Vertex> corners) const;

private:
    bool isInked(int column, int row) const { return cells_[static_cast<std::size_t>(row * columns_ + column)] != 0; }

    Size size_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint8_t> cells_;
};

}  // namespace engine

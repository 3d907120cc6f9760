#pragma once

#include <optional>

#include "engine/geometry.h"

namespace engine {

/// How a node follows the size of its parent along one axis. With nothing set it stays as it is.
struct AxisPins {
    /// Margins from the parent's edges to the node's unscaled box: left and right, or bottom and top. Both stretch it.
    std::optional<float> start;
    std::optional<float> end;
    /// Without a margin, the anchor stands at this share of the parent, plus `offset`.
    std::optional<float> positionShare;
    float offset = 0;
    std::optional<float> sizeShare;
};

struct Pins {
    AxisPins x;
    AxisPins y;
};

}  // namespace engine

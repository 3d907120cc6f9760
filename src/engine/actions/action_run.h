#pragma once

#include <functional>
#include <optional>

namespace engine {

/// Maps the progress of time, 0 to 1, to the progress shown.
using Curve = std::function<float(float)>;

/// One playing of an action on one node.
class ActionRun {
public:
    virtual ~ActionRun() = default;

    /// Once the action is over, returns the seconds that it did not need. A callback may set `stopped` at any moment,
    /// after which nothing more happens to the node.
    virtual std::optional<double> advance(double seconds, const bool& stopped) = 0;
    virtual void bend(const Curve& curve) = 0;
};

}  // namespace engine

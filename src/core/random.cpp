/*
 * Scales draws from the engine's shared generator to the range that the caller gives.
 */
#include "core/random.h"

#include "engine/platform/random.h"

namespace tresk::GameUtils {

int randomIntInRange(int low, int high) {
    // The distribution is undefined for such bounds, so no draw is made.
    if (low > high) return low;
    return std::uniform_int_distribution(low, high)(engine::random::generator());
}

double randomDoubleInRange(double low, double high) {
    return low + (high - low) * std::uniform_real_distribution()(engine::random::generator());
}

}  // namespace tresk::GameUtils

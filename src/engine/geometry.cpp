#include "engine/geometry.h"

#include <algorithm>

namespace engine {

Rect Transform::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin);
    const Vec2 across{a * rect.size.width, b * rect.size.width};
    const Vec2 up{c * rect.size.height, d * rect.size.height};
    return {{corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
             corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f)},
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::inverse() const {
    constexpr float kFlat = 1e-12f;
    constexpr float kFarAway = 1e9f;
    const float determinant = a * d - b * c;
    if (std::abs(determinant) < kFlat) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / determinant,  -b / determinant,                -c / determinant,
            a / determinant,  (c * ty - d * tx) / determinant, (b * tx - a * ty) / determinant};
}

}  // namespace engine

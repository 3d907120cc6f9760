#include "engine/geometry.h"

#include <algorithm>
#include <charconv>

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
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

std::optional<Color> parseColor(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (!hasAlpha && text.size() != 7)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* last = text.data() + text.size();
    if (std::from_chars(text.data() + 1, last, bits, 16).ptr != last) return std::nullopt;
    if (!hasAlpha) bits = bits << 8 | kOpaque;
    const auto byte = [=](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return Color{byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace engine

/*
 * Implements rectangle algebra, the bounds and inverse of affine maps, and the reading of hex
 * colours, as functions that share no state. Drawing and hit testing can combine them freely,
 * because a rectangle without area is a valid value here.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <charconv>

namespace engine {

bool isEmpty(Rect rect) {
    // The negated test also counts a side that is negative or NaN as empty.
    return !(rect.size.width > 0 && rect.size.height > 0);
}

double areaOf(Rect rect) {
    return isEmpty(rect) ? 0 : static_cast<double>(rect.size.width) * rect.size.height;
}

bool overlaps(Rect one, Rect other) {
    return !isEmpty(one) && !isEmpty(other) && one.left() < other.right() && other.left() < one.right() &&
           one.bottom() < other.top() && other.bottom() < one.top();
}

bool encloses(Rect outer, Rect inner) {
    return outer.left() <= inner.left() && outer.bottom() <= inner.bottom() && outer.right() >= inner.right() &&
           outer.top() >= inner.top();
}

Rect intersect(Rect one, Rect other) {
    const float left = std::max(one.left(), other.left());
    const float bottom = std::max(one.bottom(), other.bottom());
    // Raising each far edge to at least the near one keeps sizes from going negative: for spans 0
    // to 2 and 5 to 8, left is 5, the far edge 2 becomes 5, and the width is 0.
    return {{left, bottom},
            {std::max(left, std::min(one.right(), other.right())) - left,
             std::max(bottom, std::min(one.top(), other.top())) - bottom}};
}

Rect unite(Rect one, Rect other) {
    if (isEmpty(one)) return other;
    if (isEmpty(other)) return one;
    const float left = std::min(one.left(), other.left());
    const float bottom = std::min(one.bottom(), other.bottom());
    return {{left, bottom}, {std::max(one.right(), other.right()) - left, std::max(one.top(), other.top()) - bottom}};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin);
    const Vec2 across{a * rect.size.width, b * rect.size.width};
    const Vec2 up{c * rect.size.height, d * rect.size.height};
    // Only negative parts of the two edge vectors move the lower left corner. A quarter turn (a 0,
    // b 1, c -1, d 0) of a 4 by 2 rectangle at the origin gives across (0, 4) and up (-2, 0), so
    // the result starts at (-2, 0) and measures 2 by 4.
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
    // Parsing stops at the first character that is no hex digit, so "#12345g" ends early and is
    // refused. Eight digits at most always fit the 32 bits.
    if (std::from_chars(text.data() + 1, last, bits, 16).ptr != last) return std::nullopt;
    // The shift binds before the or: "#ff8000" becomes 0xff8000ff.
    if (!hasAlpha) bits = bits << 8 | kOpaque;
    const auto byte = [=](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return Color{byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace engine

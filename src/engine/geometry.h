#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string_view>

namespace engine {

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// A point or an offset in design units: origin bottom left, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }
};

inline constexpr Vec2 kCenterAnchor{0.5f, 0.5f};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    constexpr bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// A rectangle without area is empty, wherever it lies.
bool isEmpty(Rect rect);
double areaOf(Rect rect);
/// Whether the two share some area.
bool overlaps(Rect one, Rect other);
bool encloses(Rect outer, Rect inner);
/// What both cover; empty, at the corner nearest both, when they cover nothing alike.
Rect intersect(Rect one, Rect other);
/// The smallest rectangle around both, of which an empty one is no part.
Rect unite(Rect one, Rect other);

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
};

/// The affine map (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright rectangle around the image of `rect`.
    Rect apply(const Rect& rect) const;
    /// The map that applies `inner` first and this one second.
    constexpr Transform operator*(const Transform& inner) const {
        const Vec2 shift = apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                shift.x,
                shift.y};
    }
    /// A map that flattens the plane has no inverse; its stand-in sends every point far away, where it hits nothing.
    Transform inverse() const;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// Tints channel by channel; white changes nothing.
    constexpr Color operator*(Color other) const {
        constexpr auto mix = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
        return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
    }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};
inline constexpr int kOpaque = 255;

/// Reads "#rrggbb" or "#rrggbbaa".
std::optional<Color> parseColor(std::string_view text);

}  // namespace engine

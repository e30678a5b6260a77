#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

// Plane geometry. y grows downwards, so a positive angle turns clockwise; angles are in degrees.
namespace pomvale {

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}
constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

inline double getDist(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}
/// The direction from the first point to the second, from -180 to 180.
inline double getRot(double x1, double y1, double x2, double y2) {
    return toDegrees(std::atan2(y2 - y1, x2 - x1));
}

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect centred(Size size, Point centre = {}) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }
    static constexpr Rect spanning(Point topLeft, Point bottomRight) {
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return !(width > 0 && height > 0); }
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    constexpr Rect moved(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
    /// Larger by `margin` on every side; smaller for a negative one.
    constexpr Rect grown(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    constexpr Rect intersected(const Rect& other) const {
        return spanning({std::max(x, other.x), std::max(y, other.y)},
                        {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
    }
    constexpr Rect united(const Rect& other) const {
        if (empty() || other.empty()) return empty() ? other : *this;
        return spanning({std::min(x, other.x), std::min(y, other.y)},
                        {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform moving(Point to) { return {1, 0, 0, 1, to.x, to.y}; }
    /// Scales, then turns, then moves.
    static Transform placing(Point to, double rotation, double scaleX, double scaleY) {
        if (rotation == 0) return {scaleX, 0, 0, scaleY, to.x, to.y};
        const double cosine = std::cos(toRadians(rotation));
        const double sine = std::sin(toRadians(rotation));
        return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, to.x, to.y};
    }
    static Transform placing(Point to, double rotation = 0, double scale = 1) {
        return placing(to, rotation, scale, scale);
    }
    /// Puts `content` in the middle of `box`, as large as fits.
    static Transform fitting(const Rect& content, const Rect& box) {
        const double scale = std::min(box.width / content.width, box.height / content.height);
        return placing(box.centre() - content.centre() * scale, 0, scale);
    }

    /// The map that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    constexpr Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box round the mapped rectangle.
    Rect mapBox(const Rect& rect) const {
        return Rect::centred({std::abs(a * rect.width) + std::abs(c * rect.height),
                              std::abs(b * rect.width) + std::abs(d * rect.height)},
                             map(rect.centre()));
    }
    /// A map that flattens the plane has an inverse that sends every point to not-a-number.
    Transform inverse() const {
        const double determinant = a * d - b * c;
        const double k = determinant == 0 ? NAN : 1 / determinant;
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }
};

}  // namespace pomvale

#pragma once

#include <cmath>
#include <numbers>

// World coordinates: x grows to the right, y grows downward, and speeds are units a frame.
namespace pomvale::sim {

inline constexpr double kViewWidth = 600;
inline constexpr double kFloorTop = 393;
/// The y of a runner that stands on the floor.
inline constexpr double kGroundY = 352;

struct Vec {
    double x = 0;
    double y = 0;

    friend constexpr Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec operator*(Vec a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Vec, Vec) = default;
    constexpr Vec& operator+=(Vec other) { return *this = *this + other; }
    constexpr Vec& operator-=(Vec other) { return *this = *this - other; }
};

/// An upright rectangle: a hit area around an object's position, or, after `at`, in the world.
struct Zone {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Zone centred(double width, double height) {
        return {-width / 2, -height / 2, width / 2, height / 2};
    }

    constexpr Zone at(Vec place) const { return {left + place.x, top + place.y, right + place.x, bottom + place.y}; }
    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    /// Zones that only share an edge do not meet.
    constexpr bool meets(const Zone& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    constexpr bool contains(Vec point) const {
        return left < point.x && point.x < right && top < point.y && point.y < bottom;
    }
};

inline double getDist(Vec from, Vec to) {
    const Vec way = to - from;
    return std::sqrt(way.x * way.x + way.y * way.y);
}

/// The direction from one point to another in degrees: 0 is right, 90 is down.
inline double getRot(Vec from, Vec to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi;
}

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

}  // namespace pomvale::sim

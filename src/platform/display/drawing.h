#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/display/color.h"

namespace pomvale {

/// An outline made of straight and curved steps.
class Path {
public:
    enum class Verb : std::uint8_t { Move, Line, Curve, Close };

    Path& moveTo(Point to);
    Path& lineTo(Point to);
    Path& curveTo(Point control1, Point control2, Point to);
    Path& close();

    const std::vector<Verb>& verbs() const { return verbs_; }
    /// One point for each Move and Line, three for each Curve.
    const std::vector<Point>& points() const { return points_; }

private:
    std::vector<Verb> verbs_;
    std::vector<Point> points_;
};

/// How an outline is filled and stroked. Strokes have round ends and corners.
struct Paint {
    Color fill;
    Color stroke;
    double width = 2;
};

/// Vector shapes made by code: panels, bars, limbs. They are sharp at any size and may change every frame. What never
/// changes and shows many times is cheaper as a picture. Copies share their shapes.
class Drawing {
public:
    struct Mark {
        Path path;
        Paint paint;
        Rect bounds;
        std::uint64_t fingerprint;
    };

    Drawing& path(Path path, Paint paint);
    Drawing& rect(Rect rect, Paint paint) { return roundRect(rect, 0, paint); }
    Drawing& roundRect(Rect rect, double radius, Paint paint);
    Drawing& ellipse(Rect rect, Paint paint);
    Drawing& circle(Point centre, double radius, Paint paint);
    Drawing& line(Point from, Point to, Color color, double width);
    Drawing& polyline(std::span<const Point> points, Color color, double width);
    Drawing& polygon(std::span<const Point> points, Paint paint);
    /// Part of a circle, clockwise from `from` degrees (0 points right) through `sweep` degrees.
    Drawing& arc(Point centre, double radius, double from, double sweep, Color color, double width);

    const std::vector<std::shared_ptr<const Mark>>& marks() const { return marks_; }

private:
    std::vector<std::shared_ptr<const Mark>> marks_;
};

}  // namespace pomvale

/*
 * Builds vector outlines and stores them as immutable marks. Each shape ends in `Drawing::path`,
 * which measures the outline, fingerprints it together with its paint and appends the mark. Round
 * shapes get their curves from `addArc`, straight ones their lines from `through`.
 */
#include "platform/display/drawing.h"

#include "platform/core/fingerprint.h"
#include "rules/numbers.h"

namespace pomvale {
namespace {

Point onEllipse(Size radii, double degrees) {
    return {radii.width * std::cos(toRadians(degrees)), radii.height * std::sin(toRadians(degrees))};
}

/// Continues `path` along an ellipse, in curves of at most a quarter turn.
void addArc(Path& path, Point centre, Size radii, double from, double sweep) {
    const Point start = centre + onEllipse(radii, from);
    // On a path already begun, the line to the arc's start forms the straight side of a rounded
    // rectangle.
    path.verbs().empty() ? path.moveTo(start) : path.lineTo(start);
    // At least one piece keeps a sweep of 0 from dividing by zero; 100 degrees gives two pieces of
    // 50.
    const int pieces = std::clamp(toInt(std::ceil(std::abs(sweep) / 90)), 1, 4);
    const double step = sweep / pieces;
    // The length of the control arms relative to the radius, about 0.552 for a quarter turn. It
    // takes the sign of `step`, so a negative sweep bends the right way too.
    const double reach = 4.0 / 3 * std::tan(toRadians(step) / 4);
    for (int i = 0; i < pieces; ++i, from += step) {
        const Point end = centre + onEllipse(radii, from + step);
        // The point 90 degrees further on gives the tangent's direction, so neighbouring pieces
        // join without a kink.
        path.curveTo(centre + onEllipse(radii, from) + onEllipse(radii, from + 90) * reach,
                     end - onEllipse(radii, from + step + 90) * reach, end);
    }
}

Path through(std::span<const Point> points) {
    Path path;
    for (const Point point : points) path.verbs().empty() ? path.moveTo(point) : path.lineTo(point);
    return path;
}

}  // namespace

Path& Path::moveTo(Point to) {
    verbs_.push_back(Verb::Move);
    points_.push_back(to);
    return *this;
}

Path& Path::lineTo(Point to) {
    verbs_.push_back(Verb::Line);
    points_.push_back(to);
    return *this;
}

Path& Path::curveTo(Point control1, Point control2, Point to) {
    verbs_.push_back(Verb::Curve);
    points_.insert(points_.end(), {control1, control2, to});
    return *this;
}

Path& Path::close() {
    verbs_.push_back(Verb::Close);
    return *this;
}

Drawing& Drawing::path(Path path, Paint paint) {
    // An outline without points, such as a `polygon` of nothing, adds no mark; `front()` below
    // needs at least one.
    if (path.points().empty()) return *this;
    Fingerprint print;
    print.add(paint.fill.rgb, paint.fill.alpha, paint.stroke.rgb, paint.stroke.alpha, paint.width);
    for (const Path::Verb verb : path.verbs()) print.add(static_cast<int>(verb));
    Point low = path.points().front();
    Point high = low;
    for (const Point point : path.points()) {
        // One infinite or NaN coordinate drops the whole shape, as it would spoil the bounds.
        if (!std::isfinite(point.x + point.y)) return *this;
        print.add(point.x, point.y);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    // Half the stroke lies outside the outline. Control points count too, so the box may be larger
    // than a curve but does not cut it.
    const Rect bounds = Rect::spanning(low, high).grown(paint.stroke.alpha > 0 ? paint.width / 2 : 0);
    marks_.push_back(std::make_shared<const Mark>(Mark{std::move(path), paint, bounds, print.value()}));
    return *this;
}

Drawing& Drawing::roundRect(Rect rect, double radius, Paint paint) {
    if (rect.empty()) return *this;
    // A 100 by 20 box with radius 15 gets 10, so that neighbouring corners do not overlap.
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    const Rect inner = rect.grown(-radius);
    const Point corners[] = {
        {inner.x, inner.y}, {inner.right(), inner.y}, {inner.right(), inner.bottom()}, {inner.x, inner.bottom()}};
    if (radius <= 0) return polygon(corners, paint);
    Path outline;
    // Corners go clockwise from the top left, whose arc runs from 180 to 270 degrees; `close`
    // draws the last side.
    for (int i = 0; i < 4; ++i) addArc(outline, corners[i], {radius, radius}, 180 + 90 * i, 90);
    return path(std::move(outline.close()), paint);
}

Drawing& Drawing::ellipse(Rect rect, Paint paint) {
    Path outline;
    addArc(outline, rect.centre(), {rect.width / 2, rect.height / 2}, 0, 360);
    return path(std::move(outline.close()), paint);
}

Drawing& Drawing::circle(Point centre, double radius, Paint paint) {
    return ellipse(Rect::centred({2 * radius, 2 * radius}, centre), paint);
}

Drawing& Drawing::line(Point from, Point to, Color color, double width) {
    const Point ends[] = {from, to};
    return polyline(ends, color, width);
}

Drawing& Drawing::polyline(std::span<const Point> points, Color color, double width) {
    return path(through(points), {.stroke = color, .width = width});
}

Drawing& Drawing::polygon(std::span<const Point> points, Paint paint) {
    return path(std::move(through(points).close()), paint);
}

Drawing& Drawing::arc(Point centre, double radius, double from, double sweep, Color color, double width) {
    Path outline;
    addArc(outline, centre, {radius, radius}, from, sweep);
    return path(std::move(outline), {.stroke = color, .width = width});
}

}  // namespace pomvale

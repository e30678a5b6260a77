/*
 * Draws the signs that stand along a run. The flag is computed afresh from its frame at each
 * painting, with one function giving the corners of both its outline and its squares. The friends'
 * markers are child nodes instead, rebuilt when the list of shown ones changes.
 */
#include "run/view/signs.h"

#include <ranges>

#include "platform/display/picture.h"
#include "platform/text/text.h"
#include "run/view/painting.h"
#include "ui/theme.h"

namespace pomvale::run {
namespace {

constexpr int kFlagColumns = 6;
constexpr int kFlagRows = 4;
constexpr double kSquare = 10;
// At rest the cloth reaches from here to (62, -79), 6 by 4 squares of 10.
constexpr Point kFlagCorner{2, -119};

struct highscore_mark_mc : Picture {
    highscore_mark_mc(Place place, const std::string& name)
        : Picture(std::move(place), "run/marker"_art),
          name_txt(at("name_txt", 0, -125), theme::kBody, name, {.width = 80}) {}

    Text name_txt;
};

}  // namespace

void WinFlag::paint(Canvas& canvas) const {
    const auto corner = [this](int column, int row) {
        // The root is 0 at column 0, which holds the cloth still at the pole, and 2 at column 4.
        // The row plays no part, so a column moves as one.
        const double ripple = 1.6 * std::sqrt(column) * wave(frame, 22, -0.17 * column);
        return kFlagCorner + Point{kSquare * column, kSquare * row + ripple};
    };
    std::vector<Point> edge;
    for (int column = 0; column <= kFlagColumns; ++column) edge.push_back(corner(column, 0));
    // The bottom edge runs backwards, or the outline would cross itself.
    for (int column = kFlagColumns; column >= 0; --column) edge.push_back(corner(column, kFlagRows));

    Path darkSquares;
    for (int column = 0; column < kFlagColumns; ++column) {
        // Even columns darken rows 0 and 2, odd ones rows 1 and 3.
        for (int row = column % 2; row < kFlagRows; row += 2) {
            darkSquares.moveTo(corner(column, row)).lineTo(corner(column + 1, row));
            darkSquares.lineTo(corner(column + 1, row + 1)).lineTo(corner(column, row + 1)).close();
        }
    }
    canvas.draw(Drawing().polygon(edge, {theme::kWhite, theme::kInk}).path(std::move(darkSquares), {theme::kInk, {}}));
    canvas.draw("run/flag_pole"_art);
}

void FriendMarkers::show(std::span<const sim::FriendMarker> markers) {
    auto near = markers | std::views::filter(&sim::FriendMarker::shown);
    // Without this, a call with unchanged markers would tear down and rebuild the signs.
    // `standing_` holds copies to compare with, whatever becomes of the caller's span.
    if (std::ranges::equal(near, standing_)) return;
    standing_.assign(near.begin(), near.end());
    removeAdded();
    for (const sim::FriendMarker& marker : standing_)
        add<highscore_mark_mc>("mark", {marker.x, kWalkingY}, marker.name);
}

}  // namespace pomvale::run

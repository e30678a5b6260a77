/*
 * Paints what lies around a run by repeating a few pictures over the part in view. The backdrop's
 * strips move by a fraction of the camera's way and so look distant, while the floor and the high
 * clouds are painted in the world's own coordinates. No list of tiles or clouds is kept: their
 * places are worked out anew at each painting.
 */
#include "run/view/scenery.h"

#include "rules/numbers.h"
#include "run/view/painting.h"

namespace pomvale::run {
namespace {

/// The sky is cut into cells, with a cloud somewhere in each.
constexpr Size kCloudCell{340, 210};
constexpr double kCloudReach = 80;

/// Fills the width of `area` with copies of a picture, one of which lies at x 0.
void repeat(Canvas& canvas, const Art& art, const Rect& area) {
    if (!art) return;
    const double width = art.bounds().width;
    // Rounds down to a multiple of the width, also left of zero. With a width of 300, an area from
    // -50 to 650 starts at -300 and gets copies at -300, 0, 300 and 600. The extra copy makes up
    // for the part of the first that lies outside.
    const double first = std::floor(area.x / width) * width;
    for (int i = 0; i <= toInt(area.width / width) + 1; ++i)
        canvas.draw(art, Transform::moving({first + i * width, 0}));
}

}  // namespace

Backdrop::Backdrop(Place place, std::string_view background) : Node(std::move(place)) {
    setBackground(background);
}

void Backdrop::setBackground(std::string_view id) {
    const auto background = figure::Background::of(id);
    gbg.art = background.sky;
    bg_strip2.art = background.far;
    bg_strip.art = background.strip;
}

void Backdrop::follow(const sim::Camera& camera) {
    bg_strip2.follow(camera);
    bg_strip.follow(camera);
}

void Backdrop::Strip::follow(const sim::Camera& camera) {
    // Leaving out whole widths changes nothing to the eye, as the copies are alike: with a width
    // of 400, -500 becomes -100.
    if (art) moveTo({std::fmod(camera.x * parallax_, art.bounds().width), camera.y * parallax_});
}

void Backdrop::Strip::paint(Canvas& canvas) const {
    repeat(canvas, art, inView({.x = x}));
}

Art floorOf(std::string_view background) {
    return background == "xmasbg" ? "run/floor_xmas"_art : "run/floor"_art;
}

void paintFloor(Canvas& canvas, const Art& floor, const sim::Camera& camera) {
    repeat(canvas, floor, inView(camera));
}

void paintHighClouds(Canvas& canvas, const sim::Camera& camera) {
    // A positive camera.y moves the world down and so brings the heights above 0 into view.
    if (camera.y <= 0) return;
    const Rect view = inView(camera, kCloudReach);
    const Point first{std::floor(view.x / kCloudCell.width), std::floor(view.y / kCloudCell.height)};
    for (int row = 0; row <= toInt(view.height / kCloudCell.height) + 1; ++row) {
        for (int column = 0; column <= toInt(view.width / kCloudCell.width) + 1; ++column) {
            const Point cell{(first.x + column) * kCloudCell.width, (first.y + row) * kCloudCell.height};
            if (cell.y >= 0) continue;
            // Seeded by the cell, not the frame, so that a cloud keeps its place while the camera
            // moves. Another draw before these would shift them all.
            Random chance = scatterAt(cell);
            // In the lowest row, which starts at -210, this gives heights from -210 to -60.
            const Point place = cell + Point{chance.between(0, kCloudCell.width), chance.between(0, 150)};
            canvas.draw("run/cloud"_art, Transform::placing(place, 0, chance.next() < 0.5 ? 1 : 1.5), 0.6);
        }
    }
}

}  // namespace pomvale::run

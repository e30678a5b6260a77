/*
 * Composes the poster: scenery, a figure, its large faint echo, two lines of text and a logo.
 * dress() gives both figures the outfit, update() sets pose, texts and colours, and
 * getScreenshot() captures the result at a fixed size in pixels.
 */
#include "shell/social/snapshot_canvas.h"

namespace pomvale::shell {
namespace {

using figure::Pose;

constexpr Size kPosterPixels{600, 315};
// Counted in poster pixels, not in the canvas's units.
constexpr double kPosterTopCut = 10;

/// Each pose at its most telling frame.
constexpr std::pair<Pose, int> kStills[snapcanvas_1501::kPoses] = {
    {Pose::Stand, 1},     {Pose::Run, 7},  {Pose::Jump, 6},    {Pose::Crouch, 1},    {Pose::Boost, 1},
    {Pose::NinjaKick, 5}, {Pose::Win, 11}, {Pose::Swagger, 1}, {Pose::SkipBoost, 1}, {Pose::GoldenSkates, 6}};

}  // namespace

snapcanvas_1501::snapcanvas_1501(Place place) : Node(std::move(place)) {
    clip = bg.clip = kArea;
    p1.setScale(1.25);
    // The negative scale mirrors the echo.
    p2.scaleX = -2.4;
    p2.scaleY = 2.4;
    // Cuts the echo off at the ground. Its scale must be set first: (262 - 230) / 2.4 is 13.33
    // local units below its origin, which lands on y 262.
    p2.clip = Rect{-120, -120, 240, 120 + (kGroundY - p2.y) / p2.scaleY};
    p2.alpha = 0.16;
    logo_.setScale(0.5);
}

void snapcanvas_1501::dress(const catalog::Outfit& outfit, std::string_view skinId, Random& random) {
    p1.setOutfit(outfit, random);
    p2.setOutfit(outfit, random);
    skin.setSkin(skinId);
}

void snapcanvas_1501::update(int pose, int hue, const std::string& headlineText, const std::string& additional) {
    // Pose 1 is entry 0, and a pose outside 1 to kPoses would read beyond the table.
    const auto [still, frame] = kStills[pose - 1];
    p1.show(still, frame);
    p2.show(still, frame);
    txt.setText(headlineText);
    additional_txt.setText(additional);
    bg.colors = ColorMatrix::hueTurn(hue);
}

Image snapcanvas_1501::getScreenshot() const {
    // 600 / 550 is about 1.091, so the capture starts 9.17 units down and is 288.75 high, ending
    // at 297.92, inside the area's 300.
    const double scale = kPosterPixels.width / kArea.width;
    return Image::capture(*this, {0, kPosterTopCut / scale, kArea.width, kPosterPixels.height / scale}, scale,
                          theme::kWhite);
}

}  // namespace pomvale::shell

/*
 * Lets the player compose a poster and post it. Each change of text, pose or colour goes through
 * update(), which redraws the canvas from the window's current values. Posting shows an overlay,
 * waits briefly, then captures the canvas and hands the image to the publisher.
 */
#include "shell/social/snapshot_window.h"

#include "shell/game_root.h"

namespace pomvale::shell {
namespace {

constexpr double kCanvasScale = 0.96;
// 528 x 288, the canvas's size on the window. The cover and the border take it together with the
// canvas's position, which needs the canvas to be declared before them.
constexpr Rect kCanvasBox{0, 0, snapcanvas_1501::kArea.width* kCanvasScale,
                          snapcanvas_1501::kArea.height* kCanvasScale};
constexpr int kHueStep = 25;
constexpr Millis kShutterDelay = 200ms;

std::string levelCaption(int level) {
    return "Level " + std::to_string(level);
}

}  // namespace

snapscreen::snapscreen(Place place, GameRoot& root)
    : Window(std::move(place), {.title = "Snapshot", .size = {556, 432}, .closeName = "close_btn", .cover = true}),
      root_(root),
      snapov(at("snapov", canvas.position()), Drawing().rect(kCanvasBox, {.fill = theme::kWhite})),
      border_(at("", canvas.position()), Drawing().roundRect(kCanvasBox, 2, {.stroke = theme::kInk})) {
    // The account must already hold its stats here; openSnapScreen() turns guests away.
    const Stats& stats = root.account.stats.value();
    canvas.setScale(kCanvasScale);
    canvas.dress(stats.outfit, stats.skin, root.random);
    snapov.alpha = 0;
    headline_txt.setText(stats.fbname);
    followLevel(stats.level);
    root.progress.levelReached.connect(*this, [this](int level) { followLevel(level); });

    headline_txt.onChange([this] { update(); });
    additional_txt.onChange([this] { update(); });
    pose_btn.onPress([this] {
        // Runs from 1 to 10 and back: 10 % 10 + 1 is 1.
        c_pose = c_pose % snapcanvas_1501::kPoses + 1;
        update();
    });
    hue_btn.onPress([this] {
        // Steps through 0, 25 and so on up to 350; 375 would pass 360, so 0 follows.
        c_hue = c_hue + kHueStep > 360 ? 0 : c_hue + kHueStep;
        update();
    });
    post_btn.onClick([this] {
        post_ov.visible = true;
        // The texts, pose and colour are read when the delay ends, not at the click.
        after(kShutterDelay, [this] { post(); });
    });
    close.onPress([this] { remove(); });
}

void snapscreen::update() {
    canvas.update(c_pose, c_hue, headline_txt.text(), additional_txt.text());
}

void snapscreen::followLevel(int level) {
    // "Level 7" turns into "Level 8" only while it still stands there unchanged. The empty caption
    // lets the constructor's first call through.
    if (!levelCaption_.empty() && additional_txt.text() != levelCaption_) return;
    levelCaption_ = levelCaption(level);
    additional_txt.setText(levelCaption_);
    update();
}

void snapscreen::post() {
    root_.publisher.publishOutfit(headline_txt.text(), additional_txt.text(), canvas.getScreenshot(),
                                  post_ov.awaitAnswer());
    root_.sounds.play("camera"_sound);
    // The flash starts after the capture, and covers the canvas as a sibling, so it is not in the
    // picture.
    snapov.alpha = 1;
    snapov.tween({{snapov.alpha, 0}}, 500ms, {.ease = linear});
}

}  // namespace pomvale::shell

/*
 * Drives the notices of a match: the panel after a death, the feed of news and the banner for a
 * bet. The panel stays until `getLost` puts it away, while feed lines remove themselves and the
 * banner hides on its last frame. The panel and the banner are reused, but the feed adds a new
 * child for each line.
 */
#include "multiplayer/match/overlays/notices.h"

#include <fmt/core.h>

namespace pomvale::multiplayer {
namespace {

constexpr double kFailStartScale = 0.2;
constexpr int kBannerFrames = 60;

/// One line of the feed.
class event_f : public Node {
public:
    static constexpr double kHeight = 15;

    event_f(Place place, const std::string& text) : Node(std::move(place)) {
        e_txt.setText(text);
        alpha = 0;
        const auto leave = [this] {
            tween({{alpha, 0}, {y, -65}}, 2400ms, {.ease = linear, .done = [this] { remove(); }});
        };
        // The line rises from y = 30 to 0 in 0.7 seconds, then drifts to -65 while fading for 2.4
        // more, and removes itself at the end.
        tween({{alpha, 1}, {y, 0}}, 700ms, {.done = leave});
    }

    Text e_txt{at("e_txt"), theme::kNameLabel.left()};
};

}  // namespace

mp_fail_1019::mp_fail_1019(Place place) : Panel(std::move(place), {352, 42}) {
    setScale(kFailStartScale);
    visible = false;
}

void mp_fail_1019::setup(int myScore, const std::string& spec_name) {
    visible = true;
    tween({{scaleX, 1}, {scaleY, 1}}, 900ms, {.ease = easeOutElastic});
    score_txt.setNumber(myScore);
    specating_txt.setText(spec_name);
    watching_.visible = !spec_name.empty();
}

void mp_fail_1019::getLost() {
    // A tween from `setup` that is still running would scale the panel up again after it was put
    // away, so both are stopped first.
    stopTween(scaleX);
    stopTween(scaleY);
    setScale(0);
    specating_txt.setText("x");
    visible = false;
}

void event_feed_1014::newEvent(const std::string& text) {
    // Runners often fall at the same box in the same instant, and their lines would rise as one blur.
    for (Node* older : children()) {
        // The text is moved inside its line because the line's own y belongs to a running tween.
        // The cast holds as long as `newEvent` is the only one to add children here.
        Text& line = static_cast<event_f*>(older)->e_txt;
        line.y -= event_f::kHeight;
    }
    add<event_f>("line", {0, 30}, text);
}

youreon_1027::youreon_1027(Place place) : Clip(std::move(place), kBannerFrames) {
    visible = false;
    atFrame(kBannerFrames, [this] {
        visible = false;
        gotoAndStop(1);
    });
}

void youreon_1027::announce(int bet) {
    coins_txt.setText(fmt::format("-{} Coins", bet));
    visible = true;
    gotoAndPlay(1);
    showFrame(1);
}

void youreon_1027::showFrame(int frame) {
    // The banner springs to full size by frame 8 and fades over the last six: at frame 57 the
    // alpha is 3 / 6 = 0.5, at frame 60 it is 0.
    inner.setScale(easeOutBack(std::min(1.0, frame / 8.0)));
    inner.alpha = std::min(1.0, (kBannerFrames - frame) / 6.0);
}

}  // namespace pomvale::multiplayer

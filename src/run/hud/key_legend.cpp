/*
 * Lays out the key hints in a row from left to right. Each text is measured as it is added,
 * because its width decides where the next part goes; the finished row is then shifted to be
 * centred.
 */
#include "run/hud/key_legend.h"

#include "platform/display/picture.h"
#include "platform/text/text.h"
#include "ui/theme.h"

namespace pomvale::run {
namespace {

struct Hint {
    const char* keys;
    const char* action;
    bool soloOnly = false;
};
constexpr Hint kHints[] = {{"Up", "Jump (hold for more)"},
                           {"Down", "Slide"},
                           {"Left / Right", "Steer"},
                           {"Space", "Action", true},
                           {"P", "Pause", true}};

}  // namespace

KeyLegend::KeyLegend(Place place, Keys which) : Node(std::move(place)) {
    double left = 0;
    for (const Hint& hint : kHints) {
        if (hint.soloOnly && which == Keys::Race) continue;
        auto& cap = add<Shape>("", {left, 0});
        const auto& keys = add<Text>("", {left + 6, 0}, theme::kSmall.left(), hint.keys);
        const double capWidth = keys.size().width + 12;
        // The cap can't be drawn until its text has been measured: 6 of padding on either side.
        cap.drawing.roundRect({0, -9, capWidth, 18}, 5, {theme::kPaper, theme::kInk, 1.5});
        left += capWidth + 5;
        left += add<Text>("", {left, 0}, theme::kSmallLabel.left(), hint.action).size().width + 14;
    }
    // The gap of 14 after the last hint is not part of the row: when left ends at 414, the row is
    // 400 wide and moves by 200.
    for (Node* child : children()) child->x -= (left - 14) / 2;
}

}  // namespace pomvale::run

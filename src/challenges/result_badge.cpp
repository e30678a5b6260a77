/*
 * Draws the ribbon of a won or lost challenge and times the badge that carries it. show moves the
 * badge to frame 2 and springs it in; unless it is lasting, a delayed fade then ends in rewind,
 * which hides it on frame 1 again. A lasting badge stays until its owner calls rewind. The inner
 * clip's frame picks the ribbon's look.
 */
#include "challenges/result_badge.h"

#include "platform/display/canvas.h"
#include "platform/display/tween.h"
#include "ui/theme.h"

namespace pomvale::challenges {
namespace {

// Counted from show(), so it includes the 500 ms spring: a win starts to fade at 2200 ms and is
// gone at 2700, a loss at 1200.
constexpr Millis kStay = 2200ms;
/// A loss makes way for the results, which come a second after the death.
constexpr Millis kLossStay = 700ms;
constexpr Millis kFade = 500ms;

}  // namespace

void ResultBadge::Ribbon::paint(Canvas& canvas) const {
    using namespace theme;
    const bool won = currentFrame() == 1;
    const Color face = won ? kGrass : kDanger;
    const Color shade = won ? theme::kGoodShade : theme::kDangerShade;
    Drawing drawing;
    // The ribbon's two tails, then its band, with one shade and one highlight.
    const Point left[] = {{-150, -6}, {-124, -6}, {-124, 30}, {-150, 30}, {-140, 12}};
    const Point right[] = {{150, -6}, {124, -6}, {124, 30}, {150, 30}, {140, 12}};
    // The tails go first so that the band covers their inner ends: they reach in to 124, the band
    // out to 132.
    drawing.polygon(left, {shade, kInk, kOutline});
    drawing.polygon(right, {shade, kInk, kOutline});
    drawing.roundRect({-132, -26, 264, 48}, 10, {face, kInk, kOutline});
    drawing.roundRect({-124, -21, 248, 8}, 4, {kWhite.withAlpha(0.35), kWhite.withAlpha(0), 0});
    if (won) {
        for (const double x : {-108.0, 108.0}) {
            // Ten points around x, alternating between the star's tips and its notches.
            const Point star[] = {{x, -13}, {x + 3.5, -4}, {x + 12, -4}, {x + 5, 2},   {x + 8, 11},
                                  {x, 5},   {x - 8, 11},   {x - 5, 2},   {x - 12, -4}, {x - 3.5, -4}};
            drawing.polygon(star, {kCoin, kInk, kThinOutline});
        }
    }
    canvas.draw(drawing);
}

ResultBadge::ResultBadge(Place place, std::string winWord, bool lasting)
    : Clip(std::move(place), 2), winWord_(std::move(winWord)), lasting_(lasting) {
    visible = false;
    // Presses pass through the badge to what lies beneath it.
    blocksPointer = false;
}

void ResultBadge::show(int innerFrame, std::string text) {
    gotoAndStop(2);
    inner.gotoAndStop(innerFrame);
    word.setText(innerFrame == 1 ? winWord_ : "Challenge lost!");
    txt.setText(std::move(text));
    txt.visible = !txt.text().empty();
    visible = true;
    alpha = 1;
    setScale(0.3);
    // A fade left from an earlier show would otherwise go on and hide the new word too soon.
    stopTween(alpha);
    tween({{scaleX, 1}, {scaleY, 1}}, 500ms, {.ease = easeOutBack});
    if (lasting_) return;
    tween({{alpha, 0}}, kFade, {.delay = innerFrame == 1 ? kStay : kLossStay, .done = [this] { rewind(); }});
}

void ResultBadge::rewind() {
    gotoAndStop(1);
    visible = false;
}

}  // namespace pomvale::challenges

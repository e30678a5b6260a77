/*
 * Provides the basic pieces of the interface: cards, a stage cover, capsules, a progress bar and a
 * waiting ring. Panel builds its drawing when the paint is set and reuses it, while the cover, bar
 * and ring draw afresh at each paint and so pick up changed values without being told.
 */
#include "ui/panel.h"

#include "platform/display/stage.h"

namespace pomvale::ui {
namespace {

constexpr double kPillHeight = 26;
constexpr double kSpinnerDegreesPerFrame = 14;

}  // namespace

Panel::Panel(Place place, Size size, Paint paint, double radius)
    : Node(std::move(place)), box_(Rect::centred(size)), radius_(radius) {
    blocksPointer = true;
    hitArea = box_;
    setPaint(paint);
}

void Panel::setPaint(Paint paint) {
    // Reads box_ and radius_, so the constructor may call this once both are initialised.
    face_ = Drawing().roundRect(box_, radius_, paint);
}

Cover::Cover(Place place, Color color) : Node(std::move(place)), color_(color) {
    blocksPointer = true;
}

void Cover::paint(Canvas& canvas) const {
    // Undoing the node's own stage transform makes the rectangle land on the stage's coordinates
    // wherever the cover is placed.
    canvas.draw(Drawing().rect(kStageRect, {.fill = color_}), stageTransform().inverse());
}

Pill::Pill(Place place, double width, Art art, std::string textName)
    : Panel(std::move(place), {width, kPillHeight}, {theme::kPaper, theme::kInk}, kPillHeight / 2),
      icon(at("icon", -width / 2 + 14, 0), std::move(art), {19, 19}),
      txt(at(std::move(textName), width / 2 - 11, 0), theme::kBody.right(), "", {.width = width - 38}) {
    // Undoes what Panel's constructor set, so a pill does not keep the pointer from what lies
    // beneath.
    blocksPointer = false;
}

ProgressBar::ProgressBar(Place place, Size size, Color color)
    : Node(std::move(place)), box_(Rect::centred(size)), color_(color) {}

void ProgressBar::paint(Canvas& canvas) const {
    const double radius = box_.height / 2;
    Drawing bar;
    bar.roundRect(box_, radius, {theme::kPaperShade, theme::kInk, theme::kThinOutline});
    if (fraction > 0) {
        // Starts at the bar's height so that the rounded ends fit even for a tiny fraction. A bar
        // of 148 by 8 at 0.5 is filled to 78, and fractions above 1 stop at the full width.
        const double width = std::lerp(box_.height, box_.width, std::min(fraction, 1.0));
        bar.roundRect({box_.x, box_.y, width, box_.height}, radius, {color_, theme::kInk, theme::kThinOutline});
    }
    canvas.draw(bar);
}

Spinner::Spinner(Place place, double radius) : Node(std::move(place)), radius_(radius) {}

void Spinner::paint(Canvas& canvas) const {
    // Being painted asks for the next frame, so a hidden spinner lets an idle game sleep.
    if (!nextFrame_.active()) nextFrame_ = scheduler().addFrameStep(life(), [this] { nextFrame_.cancel(); });
    const double frames = std::chrono::duration<double>(scheduler().now()).count() * kFramesPerSecond;
    // The angle comes from the clock and not from a count of paints, so skipped frames do not slow
    // the ring. After 30 frames' time, 420 degrees wraps to 60.
    const double turn = std::fmod(frames * kSpinnerDegreesPerFrame, 360);

    const double thickness = radius_ / 3;
    canvas.draw(Drawing()
                    .circle({}, radius_, {.stroke = theme::kInk, .width = thickness + 2 * theme::kThinOutline})
                    .circle({}, radius_, {.stroke = theme::kPaper, .width = thickness})
                    .arc({}, radius_, turn, 110, theme::kAction, thickness));
}

}  // namespace pomvale::ui

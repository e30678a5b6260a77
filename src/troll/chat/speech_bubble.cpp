#include "troll/chat/speech_bubble.h"

namespace pomvale::troll {
namespace {

using namespace std::chrono_literals;

constexpr Millis kPopDrop = 50ms;
constexpr double kPadX = 9;
constexpr double kHeight = 26;
/// The lower edge of the box, above the tail's tip at the anchor.
constexpr double kBoxBottom = -10;
/// The tail's foot lies this far in from the box's end on the side of the anchor.
constexpr double kTailInset = 14;

}  // namespace

SpeechBubble::SpeechBubble(Place place, Growth growth) : Node(std::move(place)), growth_(growth) {
    init("");
}

void SpeechBubble::init(const std::string& text) {
    msg_txt.setText(text);
    const double width = std::min(msg_txt.size().width, kLongestLine) + 2 * kPadX;
    const double left = growth_ == Growth::Left    ? -width + kTailInset
                        : growth_ == Growth::Right ? -kTailInset
                                                   : -width / 2;
    box_ = {left, kBoxBottom - kHeight, width, kHeight};
    msg_txt.moveTo({left + kPadX, kBoxBottom - kHeight / 2});
}

void SpeechBubble::pop() {
    if (!drop_.active()) restY_ = y;
    y = restY_ - kPopLift;
    drop_ = after(kPopDrop, [this] { y = restY_; });
}

void SpeechBubble::paint(Canvas& canvas) const {
    const Point tail[] = {{-6, kBoxBottom - 1}, {0, 0}, {6, kBoxBottom - 1}};
    Drawing drawing;
    drawing.roundRect(box_, theme::kSmallRadius, {theme::kWhite, theme::kInk, theme::kOutline});
    drawing.polygon(tail, {theme::kWhite, theme::kInk, theme::kOutline});
    // The tail's foot covers the box's outline where the two meet.
    drawing.rect({-5, kBoxBottom - 3, 10, 4}, {theme::kWhite, {}, 0});
    canvas.draw(drawing);
}

}  // namespace pomvale::troll

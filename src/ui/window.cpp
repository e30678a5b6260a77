/*
 * Draws a window once, in the constructor, into a stored drawing that each paint replays over an
 * optional shade. Title and cross stand on the bar's middle line.
 */
#include "ui/window.h"

#include "platform/display/stage.h"

namespace pomvale::ui {
namespace {

constexpr double kMargin = 15;
constexpr double kCrossRoom = 23;

}  // namespace

// `box_` is declared ahead of `title` and `close`, so `barY()` already has its numbers when they
// are placed. At the default width of 320 the title gets 320 - 15 - 46 = 259 units.
Window::Window(Place place, WindowLook look)
    : Node(std::move(place)),
      box_(Rect::centred(look.size)),
      cover_(look.cover),
      title(at("title", box_.x + kMargin, barY()), theme::kWindowTitle.left(), std::move(look.title),
            {.width = box_.width - kMargin - 2 * kCrossRoom}),
      close(at(look.closeName, box_.right() - kCrossRoom, barY())) {
    blocksPointer = true;
    if (!cover_) hitArea = box_;
    close.visible = !look.closeName.empty();
    close.onClick([this] { remove(); });

    const double split = body().y;
    // The square strip over the bar's lower half hides its rounded bottom corners.
    frame_.roundRect(box_.moved(0, 4), theme::kRadius, {.fill = theme::kInk.withAlpha(0.25)})
        .roundRect(box_, theme::kRadius, {.fill = theme::kPaper})
        .roundRect({box_.x, box_.y, box_.width, kBarHeight}, theme::kRadius, {.fill = look.color})
        .rect({box_.x, barY(), box_.width, kBarHeight / 2}, {.fill = look.color})
        .line({box_.x, split}, {box_.right(), split}, theme::kInk, theme::kOutline)
        .roundRect(box_, theme::kRadius, {.stroke = theme::kInk, .width = theme::kPanel.width});
}

void Window::paint(Canvas& canvas) const {
    // The inverse transform undoes the window's own placement, so the shade lies on the stage.
    if (cover_) canvas.draw(Drawing().rect(kStageRect, {.fill = theme::kCover}), stageTransform().inverse());
    canvas.draw(frame_);
}

}  // namespace pomvale::ui

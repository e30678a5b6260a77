/*
 * Shows how a post is going. awaitAnswer reveals the first frame and returns a callback for the
 * caller to run with the result, which either moves on to the second frame or hides the overlay.
 */
#include "ui/post_overlay.h"

#include "ui/theme.h"

namespace pomvale::ui {

PostOverlay::PostOverlay(Place place, Size size)
    : Clip(std::move(place), 2),
      plate_(at("plate"), Drawing().roundRect(Rect::centred(size).grown(1), 9, {theme::kNight, theme::kInk})),
      text_(at("text"), theme::kBody.colored(theme::kPaper)) {
    visible = false;
    blocksPointer = true;
    // Sets the text for the starting frame, as text_ is built without any.
    showFrame(1);
}

std::function<void(bool)> PostOverlay::awaitAnswer() {
    visible = true;
    gotoAndStop(1);
    return guard([this](bool posted) {
        visible = posted;
        if (posted) gotoAndStop(2);
    });
}

void PostOverlay::showFrame(int frame) {
    text_.setText(frame == 1 ? "Posting..." : "Posted!");
}

}  // namespace pomvale::ui

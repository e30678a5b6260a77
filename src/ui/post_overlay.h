#pragma once

#include "platform/display/clip.h"
#include "platform/display/picture.h"
#include "platform/text/text.h"

namespace pomvale::ui {

/// Takes the place of a post button: frame 1 while posting, frame 2 once posted. It starts hidden.
class PostOverlay : public Clip {
public:
    PostOverlay(Place place, Size size);

    /// Shows the overlay, and gives the callback for the post's answer: true says "Posted!", false hides it again.
    std::function<void(bool posted)> awaitAnswer();

private:
    void showFrame(int frame) override;

    Shape plate_;
    Text text_;
};

}  // namespace pomvale::ui

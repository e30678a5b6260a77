#pragma once

#include "platform/display/picture.h"
#include "platform/text/text.h"

namespace pomvale::run {

/// A large round button for a thumb. It lets the run show through, and sinks while it is held.
class TouchButton : public Node {
public:
    TouchButton(Place place, Art icon, Color color, std::string label);

    /// Runs when the thumb leaves the button, whether it is lifted or slides off.
    Action letGo;

    void handle(Gesture gesture) override;

private:
    Shape disc_;
    Picture icon_;
    Text label_;
    bool held_ = false;
};

}  // namespace pomvale::run

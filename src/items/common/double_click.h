#pragma once

#include "platform/display/node.h"

namespace pomvale::items {

/// Guards a control whose work cannot be undone. The first half of a double click may open its window, or close one
/// that lay over it, and the second half then lands on the control without being meant for it.
class DoubleClickWatch {
public:
    /// Listens for as long as `window` is there.
    explicit DoubleClickWatch(Node& window);

    /// Whether the press that is being handled is the second half of a double click.
    bool secondPress() const;

private:
    void clicked(Point where);

    Node& window_;
    Point lastClick_;
    /// Runs while another press at `lastClick_` would make a double click.
    Timer recent_;
};

}  // namespace pomvale::items

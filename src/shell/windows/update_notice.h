/*
 * A window kept for reuse: it starts hidden, `show` fills and raises it, and its cross only hides
 * it, so a later notice can use it again.
 */
#pragma once

#include "ui/scroll_view.h"
#include "ui/window.h"

namespace pomvale::shell {

/// The server's word on an update. It waits, hidden, on the root.
class UpdateNotice : public ui::Window {
public:
    explicit UpdateNotice(Place place)
        : Window(std::move(place), {.title = "Update", .size = {320, 190}, .closeName = "closes"}) {
        visible = false;
        close.onClick({});
        close.onPress([this] { visible = false; });
    }

    void show(const std::string& first, const std::string& second) {
        // With either line empty the notice stays as it was, shown or hidden.
        if (first.empty() || second.empty()) return;
        updatedes.setMarkup(first + "<br>" + second);
        visible = true;
        toFront();
    }

private:
    ui::TextArea updatedes{at("updatedes", -146, -45), {296, 130}, theme::kMessage, true};
};

}  // namespace pomvale::shell

#pragma once

#include "ui/panel.h"

namespace pomvale::shell {

/// The sign that the game is waiting for its server. It lets the pointer through.
class loading_shit : public ui::Panel {
public:
    explicit loading_shit(Place place) : Panel(std::move(place), {96, 80}) { blocksPointer = false; }

    ui::Spinner spinner{at("spinner", 0, -10), 15};
    Text txt{at("txt", 0, 24), theme::kBody, "Loading..."};
};

}  // namespace pomvale::shell

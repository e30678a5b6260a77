#pragma once

#include "ui/panel.h"

namespace pomvale::multiplayer {

/// Holds the whole stage back while a private room is being joined. Frame 1 is idle and shows nothing.
class ConnectingOverlay : public ui::Cover {
public:
    explicit ConnectingOverlay(Place place) : Cover(std::move(place)) { visible = false; }

    int currentFrame() const override { return visible ? 2 : 1; }

private:
    ui::Panel plate{at("", kStageCentre), {190, 56}};
    ui::Spinner spinner{plate.at("", -62, 0)};
    Text txt{plate.at("txt", -38, 0), theme::kHeading.left(), "Connecting..."};
};

}  // namespace pomvale::multiplayer

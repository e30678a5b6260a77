#pragma once

#include "platform/core/signal.h"
#include "ui/button.h"
#include "ui/panel.h"

namespace pomvale::shell {

class GameRoot;

/// The operator's announcement, in a strip centred on its position. It asks for its text by itself, and stays hidden
/// unless there is one.
class mrbroadcast_636 : public Node {
public:
    mrbroadcast_636(Place place, GameRoot& root, double width = 360);

    /// The banner has its text, and shows.
    Signal<> broadcastLoaded;

private:
    void show(const std::string& file);

    ui::Panel bg;
    Text broadcast_txt;
    ui::Button broadcast_hyperlink;
};

}  // namespace pomvale::shell

#pragma once

#include "platform/display/picture.h"

namespace pomvale::troll {

/// The troll box as the end of a troll shows it: grinning after a kill, sulking after a miss.
class TrollFace : public Node {
public:
    TrollFace(Place place, double scale) : Node(std::move(place)) { setScale(scale); }

    void setGrin(bool grinning) { face.art = grinning ? "run/troll_grin"_art : "run/troll_sulk"_art; }

    Picture box{at("box"), "run/box"_art};
    Picture face{at("face"), "run/troll_grin"_art};
};

}  // namespace pomvale::troll

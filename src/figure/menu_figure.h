#pragma once

#include "figure/figure.h"

namespace pomvale::figure {

/// The player as the main menu shows them: idling, and with chocolate round the mouth unless something is worn there.
/// Until it is dressed it has the plain look, which is a guest's.
class player_chocolate_side_LOL_50 : public Figure {
public:
    player_chocolate_side_LOL_50(Place place, Random& random) : Figure(std::move(place)) {
        shocomouth = true;
        setOutfit({}, random);
        // It stands still and its idle loop comes round again and again.
        repeatsLooks = true;
        // Idling is slow, and a menu may stand open for hours: every other frame is enough, at half the cost.
        everyFrames(2, [this] { advance(), advance(); });
    }
};

}  // namespace pomvale::figure

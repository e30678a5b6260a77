#pragma once

#include <vector>

#include "catalog/outfit.h"
#include "platform/display/art.h"
#include "platform/display/color.h"
#include "rules/random.h"

namespace pomvale::figure {

/// The picture of an item; nothing for an unknown id.
Art itemArt(std::string_view id);

/// An outfit turned into pictures by the dressing rules. A slot without a known item keeps its plain look.
struct Look {
    /// What lies on the head's disc, back to front.
    std::vector<Art> head;
    Art shoes, hands, back;
    /// The held item hangs from its handle instead of turning with the forearm.
    bool dangles = false;
    bool winged = false;
    bool flapShoes = false;
    /// Wants a `brainTint`.
    bool tinted = false;
    /// Dances instead of standing.
    bool grooves = false;

    static Look of(const catalog::Outfit& outfit);
};

ColorMatrix brainTint(Random& random);
/// The halo of a runner in a race.
Glow skinGlow(std::string_view skin);

}  // namespace pomvale::figure

#pragma once

#include <QRect>
#include <vector>

#include "platform/paint/display_list.h"

namespace pomvale {

/// Finds what has to be repainted by comparing each frame's steps with those of the frame before.
class DamageTracker {
public:
    /// A few boxes, none overlapping another, that cover every pixel that differs from the last frame.
    std::vector<QRect> compare(const DisplayList& list);

private:
    struct Seen {
        std::uint64_t fingerprint;
        std::size_t order;
        QRect box;
        bool matched = false;
    };

    /// Sorted by fingerprint.
    std::vector<Seen> before_;
    std::vector<Seen> now_;
};

}  // namespace pomvale

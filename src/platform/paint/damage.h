#pragma once

#include <QImage>
#include <QRect>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/paint/display_list.h"

namespace pomvale {

/// Finds what has to be repainted by comparing each frame's steps with those of the frame before. Where a copy of a
/// bitmap has taken the place of another, as the looks of an idle loop do, only the pixels in which the two differ are
/// repainted, once the same change has come back.
class DamageTracker {
public:
    /// A few boxes, none overlapping another, that cover every pixel that differs from the last frame.
    std::vector<QRect> compare(const DisplayList& list);

private:
    struct Seen {
        std::uint64_t fingerprint;
        std::size_t order;
        QRect box;
        /// For a copy: its bitmap's key and pixels, where it goes, and how opaque it is.
        std::uint64_t bitmap = 0;
        QImage pixels;
        QPoint to;
        double alpha = 1;
        /// How many unchanged steps lie behind it.
        std::size_t unchangedBehind = 0;
        bool matched = false;
    };

    static Seen seenOf(const PaintStep& step, std::size_t order);
    /// Copies that may be compared pixel for pixel, when one has come alone in the place of the other.
    static bool replaces(const Seen& now, const Seen& old);
    /// Where the copies `old` and `now` differ, in the frame's pixels.
    std::vector<QRect> changesBetween(const Seen& old, const Seen& now);

    /// Sorted by fingerprint.
    std::vector<Seen> before_;
    std::vector<Seen> now_;
    /// Where the pixels of two bitmaps differ, by the fingerprint of their keys, once the change has been seen twice:
    /// a change seen only once, such as a counter's new number, is not worth comparing pixels for.
    std::unordered_map<std::uint64_t, std::vector<QRect>> changes_;
    std::unordered_set<std::uint64_t> changesSeen_;
};

}  // namespace pomvale

#pragma once

#include <QImage>
#include <QRect>
#include <optional>
#include <vector>

namespace pomvale {

/// A bitmap as a step copies it into the frame: its top left pixel goes to `to`, and it shows only within `box`.
struct PlacedBitmap {
    const QImage& image;
    QPoint to;
    QRect box;
};

/// Where the frame would differ if one copy took the place of the other, as a few boxes in the frame's pixels: rows
/// that differ are gathered into bands, and neighbouring bands are joined where that adds the fewest pixels. Outside
/// its box a copy paints nothing, which is what a transparent pixel paints, so the two may differ in size and place;
/// opaque bitmaps are compared only in one box. Nothing for bitmaps that cannot be compared so.
std::optional<std::vector<QRect>> pixelChanges(const PlacedBitmap& before, const PlacedBitmap& after);

}  // namespace pomvale

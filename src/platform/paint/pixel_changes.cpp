#include "platform/paint/pixel_changes.h"

#include <algorithm>

namespace pomvale {
namespace {

/// Rows are gathered in bands of this many, whose changes are taken as one box each.
constexpr int kBandRows = 8;
/// The boxes of one change. Each costs a pass over the frame's steps, and a figure that breathes is covered well by
/// this many.
constexpr std::size_t kMostBoxes = 4;

qsizetype area(QRect box) {
    return static_cast<qsizetype>(box.width()) * box.height();
}

/// What the copy paints at a pixel of the frame.
QRgb pixelAt(const PlacedBitmap& copy, int x, int y) {
    if (!copy.box.contains(x, y)) return 0;
    return reinterpret_cast<const QRgb*>(copy.image.constScanLine(y - copy.to.y()))[x - copy.to.x()];
}

/// The pixels of the row that differ, from the first to the last.
QRect rowChanges(const PlacedBitmap& before, const PlacedBitmap& after, QRect across, int y) {
    int left = across.left();
    while (left <= across.right() && pixelAt(before, left, y) == pixelAt(after, left, y)) ++left;
    if (left > across.right()) return {};
    int right = across.right();
    while (pixelAt(before, right, y) == pixelAt(after, right, y)) --right;
    return {left, y, right - left + 1, 1};
}

/// Joins the two neighbours whose union costs the fewest extra pixels, until there are few enough.
void joinNeighbours(std::vector<QRect>& boxes) {
    while (boxes.size() > kMostBoxes) {
        std::size_t cheapest = 0;
        qsizetype leastCost = 0;
        for (std::size_t i = 0; i + 1 < boxes.size(); ++i) {
            const qsizetype cost = area(boxes[i] | boxes[i + 1]) - area(boxes[i]) - area(boxes[i + 1]);
            if (i == 0 || cost < leastCost) cheapest = i, leastCost = cost;
        }
        boxes[cheapest] |= boxes[cheapest + 1];
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(cheapest) + 1);
    }
}

}  // namespace

std::optional<std::vector<QRect>> pixelChanges(const PlacedBitmap& before, const PlacedBitmap& after) {
    if (before.image.format() != after.image.format() || before.image.depth() != 32) return std::nullopt;
    // Outside its box an opaque copy shows what lies behind, which is not known here.
    if (before.image.hasAlphaChannel() ? before.image.format() != QImage::Format_ARGB32_Premultiplied
                                       : before.box != after.box) {
        return std::nullopt;
    }
    for (const PlacedBitmap* copy : {&before, &after}) {
        if (!copy->image.rect().translated(copy->to).contains(copy->box)) return std::nullopt;
    }
    const QRect across = before.box | after.box;
    std::vector<QRect> boxes;
    for (int top = across.top(); top <= across.bottom(); top += kBandRows) {
        QRect band;
        for (int y = top; y < std::min(top + kBandRows, across.bottom() + 1); ++y) {
            band |= rowChanges(before, after, across, y);
        }
        if (!band.isEmpty()) boxes.push_back(band);
    }
    joinNeighbours(boxes);
    return boxes;
}

}  // namespace pomvale

#pragma once

#include <QImage>
#include <functional>
#include <unordered_map>

#include "platform/display/art.h"
#include "platform/display/color.h"

namespace pomvale {

/// A graphic painted at one scale.
struct Bitmap {
    std::uint64_t key;
    QImage image;
    /// From the bitmap's pixels to the graphic's units.
    Transform toGraphic;
};

/// Keeps the bitmaps of the graphics in use, within a budget. Painting a bitmap is several times as fast as painting
/// the vectors that it was made from.
class BitmapCache {
public:
    /// Starts a frame, and drops what is over `budget` bytes or has long gone unused. A bitmap that was handed out
    /// stays valid until then.
    void beginFrame(std::size_t budget);

    /// A bitmap of exactly this scale (negative mirrors), to be copied pixel for pixel. Nothing while the graphic's
    /// scale is changing from frame to frame, unless `insist` is set.
    const Bitmap* exact(const Graphic& graphic, double scaleX, double scaleY, const ColorMatrix* colors, bool insist);
    /// A bitmap of at least this scale with a clear border, to be drawn turned or stretched.
    const Bitmap& nearest(const Graphic& graphic, double scale, const ColorMatrix* colors);

    /// The picture kept of a look that painted steps give, by their fingerprint: nothing the first time that the look
    /// is seen lately, nor once a frame has painted its share of new pictures, and then `paint`, which fills the
    /// transparent image that it is given, once. Pictures have a
    /// budget of their own, so that a loop of looks does not push the bitmaps out, nor they the loop.
    const Bitmap* picture(std::uint64_t key, QSize size, const std::function<void(QImage&)>& paint);

private:
    struct Entry {
        Bitmap bitmap;
        std::int64_t lastUsed;
    };

    const Bitmap* find(std::uint64_t key);
    const Bitmap& make(std::uint64_t key, const Graphic& graphic, Size scale, int border, const ColorMatrix* colors);

    static void sweep(std::unordered_map<std::uint64_t, Entry>& entries, std::size_t& bytes, std::size_t budget,
                      std::int64_t frame);

    std::unordered_map<std::uint64_t, Entry> entries_;
    std::size_t bytes_ = 0;
    std::unordered_map<std::uint64_t, Entry> pictures_;
    std::size_t pictureBytes_ = 0;
    /// The looks seen lately without a picture, and when.
    std::unordered_map<std::uint64_t, std::int64_t> lookSeen_;
    std::int64_t frame_ = 0;
    /// The pictures painted in this frame.
    int newPictures_ = 0;
    /// For this frame and the one before: the exact bitmaps that were missed, by key, and the graphics they were of.
    std::unordered_map<std::uint64_t, std::int64_t> missedKeys_;
    std::unordered_map<std::uint64_t, std::int64_t> missedGraphics_;
};

}  // namespace pomvale

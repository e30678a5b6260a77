#include "platform/paint/bitmap_cache.h"

#include <QPainter>

#include "platform/core/fingerprint.h"
#include "platform/paint/pixel_effects.h"
#include "platform/paint/qt_types.h"
#include "rules/numbers.h"

namespace pomvale {
namespace {

/// A bitmap or a picture unused for this many frames goes even within the budget: a minute, so that the names and
/// looks of a crowd that walks out of view and back in are not painted again.
constexpr std::int64_t kIdleFrames = 1800;
/// A look seen once is forgotten sooner, as most never come back.
constexpr std::int64_t kLookSeenFrames = 450;
constexpr std::int64_t kSweepPeriod = 64;
/// At most this many looks are painted into new pictures in one frame, so that a crowd's looks come in over a few
/// frames instead of holding one up.
constexpr int kNewPicturesPerFrame = 4;
constexpr double kStepsPerDoubling = 3;
constexpr int kLongestSide = 16384;

std::uint64_t keyOf(const Graphic& graphic, Size scale, int border, const ColorMatrix* colors) {
    Fingerprint print;
    print.add(graphic.id(), static_cast<float>(scale.width), static_cast<float>(scale.height), border);
    if (colors) {
        for (const auto& row : colors->rows) print.add(row[0], row[1], row[2], row[3]);
    }
    return print.value();
}

int pixelsFor(double length) {
    return std::clamp(toInt(std::ceil(std::abs(length) - 1e-4)), 1, kLongestSide);
}

}  // namespace

void BitmapCache::beginFrame(std::size_t budget) {
    ++frame_;
    newPictures_ = 0;
    const auto stale = [this](const auto& miss) { return miss.second < frame_ - 1; };
    std::erase_if(missedKeys_, stale);
    std::erase_if(missedGraphics_, stale);
    if (frame_ % kSweepPeriod == 0) {
        std::erase_if(lookSeen_, [this](const auto& look) { return look.second <= frame_ - kLookSeenFrames; });
    }
    if (bytes_ > budget || frame_ % kSweepPeriod == 0) sweep(entries_, bytes_, budget, frame_);
    if (pictureBytes_ > budget || frame_ % kSweepPeriod == 0) sweep(pictures_, pictureBytes_, budget, frame_);
}

void BitmapCache::sweep(std::unordered_map<std::uint64_t, Entry>& entries, std::size_t& bytes, std::size_t budget,
                        std::int64_t frame) {
    std::vector<std::pair<std::int64_t, std::uint64_t>> oldestFirst;
    for (const auto& [key, entry] : entries) {
        if (entry.lastUsed < frame - 1) oldestFirst.emplace_back(entry.lastUsed, key);
    }
    std::ranges::sort(oldestFirst);
    for (const auto& [lastUsed, key] : oldestFirst) {
        if (bytes <= budget * 7 / 8 && lastUsed > frame - kIdleFrames) break;
        bytes -= entries.extract(key).mapped().bitmap.image.sizeInBytes();
    }
}

const Bitmap* BitmapCache::find(std::uint64_t key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.lastUsed = frame_;
    return &found->second.bitmap;
}

const Bitmap* BitmapCache::exact(const Graphic& graphic, double scaleX, double scaleY, const ColorMatrix* colors,
                                 bool insist) {
    const std::uint64_t key = keyOf(graphic, {scaleX, scaleY}, 0, colors);
    if (const Bitmap* bitmap = find(key)) return bitmap;

    const bool zooming = missedGraphics_.contains(graphic.id());
    const bool settled = missedKeys_.try_emplace(key, frame_).first->second < frame_;
    missedGraphics_[graphic.id()] = frame_;
    if (zooming && !settled && !insist) return nullptr;
    return &make(key, graphic, {scaleX, scaleY}, 0, colors);
}

const Bitmap& BitmapCache::nearest(const Graphic& graphic, double scale, const ColorMatrix* colors) {
    const double step = std::exp2(std::ceil(std::log2(scale) * kStepsPerDoubling - 1e-3) / kStepsPerDoubling);
    const std::uint64_t key = keyOf(graphic, {step, step}, 1, colors);
    const Bitmap* bitmap = find(key);
    return bitmap ? *bitmap : make(key, graphic, {step, step}, 1, colors);
}

const Bitmap* BitmapCache::picture(std::uint64_t key, QSize size, const std::function<void(QImage&)>& paint) {
    if (const auto found = pictures_.find(key); found != pictures_.end()) {
        found->second.lastUsed = frame_;
        return &found->second.bitmap;
    }
    // A look seen once may never come back; only a look that returns is worth its memory.
    const auto [seen, first] = lookSeen_.try_emplace(key, frame_);
    if (first || seen->second == frame_ || size.isEmpty()) return nullptr;
    // A look turned away here is tried again when it next comes.
    if (newPictures_ == kNewPicturesPerFrame) return nullptr;
    ++newPictures_;
    lookSeen_.erase(seen);

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    paint(image);
    // A picture that keeps what lies behind it is opaque, and is copied instead of blended.
    if (isOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);

    pictureBytes_ += image.sizeInBytes();
    return &pictures_.emplace(key, Entry{{key, std::move(image), {}}, frame_}).first->second.bitmap;
}

const Bitmap& BitmapCache::make(std::uint64_t key, const Graphic& graphic, Size scale, int border,
                                const ColorMatrix* colors) {
    const Rect& bounds = graphic.bounds();
    const int width = pixelsFor(bounds.width * scale.width);
    const int height = pixelsFor(bounds.height * scale.height);
    if (graphic.tiles()) {
        scale = {std::copysign(width / bounds.width, scale.width), std::copysign(height / bounds.height, scale.height)};
    }
    Transform toPixels = Transform::placing({}, 0, scale.width, scale.height);
    const Rect scaled = toPixels.mapBox(bounds);
    toPixels.tx = border - scaled.x;
    toPixels.ty = border - scaled.y;

    QImage image(width + 2 * border, height + 2 * border, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setClipRect(border, border, width, height);
        painter.setTransform(toQt(toPixels));
        graphic.paint(painter);
    }
    if (colors) recolor(image, *colors);
    // An opaque bitmap is copied instead of blended.
    if (isOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);

    bytes_ += image.sizeInBytes();
    return entries_.emplace(key, Entry{{key, std::move(image), toPixels.inverse()}, frame_}).first->second.bitmap;
}

}  // namespace pomvale

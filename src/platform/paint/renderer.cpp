#include "platform/paint/renderer.h"

#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <array>

#include "platform/paint/damage.h"
#include "platform/paint/step_painter.h"

namespace pomvale {
namespace {

/// The bitmap cache may hold this many frames' worth of pixels, and this many bytes in any case.
constexpr std::size_t kCachedFrames = 6;
constexpr std::size_t kLeastCacheBytes = 16 << 20;

double paintedScale(const RenderView& view) {
    const double share = view.quality == Quality::HIGH ? 1 : view.quality == Quality::MEDIUM ? 0.75 : 0.5;
    // With fewer pixels than units, small text could not be read.
    return std::max(view.scale * share, std::min(view.scale, 1.0));
}

QSize pixelsOf(const Rect& area, double scale) {
    return QSizeF(area.width * scale, area.height * scale).toSize().expandedTo({1, 1});
}

/// The frame is painted in this many horizontal bands at once, each by a task of Qt's thread pool. From inside the pool
/// Qt paints on the calling thread (from any other thread it hands even small fills to the pool, which takes twice as
/// long), and the bands let a frame take a fraction of its CPU time in wall time.
constexpr int kBands = 4;
/// Changes that cover less of the frame than this are painted by one task, as waking the others would cost more than
/// they save: a small change paints quickly anyway.
constexpr double kLeastBandedShare = 0.25;

using BandPainters = std::array<StepPainter, kBands>;

int bandsFor(const QImage& frame, const std::vector<QRect>& boxes) {
    double changed = 0;
    for (const QRect& box : boxes) changed += 1.0 * box.width() * box.height();
    return changed < kLeastBandedShare * frame.width() * frame.height() ? 1 : kBands;
}

/// Repaints the boxes of the frame, and returns once all is painted.
void paintInBands(QImage& frame, BandPainters& painters, std::span<const PaintStep> steps,
                  const std::vector<QRect>& boxes, const RenderView& view) {
    uchar* const pixels = frame.bits();
    QSemaphore done;
    int started = 0;
    const int bands = bandsFor(frame, boxes);
    for (int band = 0; band < bands; ++band) {
        const int top = frame.height() * band / bands;
        const QRect strip(0, top, frame.width(), frame.height() * (band + 1) / bands - top);
        const auto touches = [&](QRect box) { return box.intersects(strip); };
        if (strip.isEmpty() || std::none_of(boxes.begin(), boxes.end(), touches)) continue;
        ++started;
        QThreadPool::globalInstance()->start([&, band, strip, pixels] {
            QImage image(pixels + static_cast<qsizetype>(strip.y()) * frame.bytesPerLine(), strip.width(),
                         strip.height(), frame.bytesPerLine(), frame.format());
            for (const QRect& box : boxes) {
                if (const QRect part = box & strip; !part.isEmpty())
                    painters[band].paint(image, strip.topLeft(), part, steps, view.background, view.quality);
            }
            done.release();
        });
    }
    done.acquire(started);
}

}  // namespace

struct Renderer::Parts {
    RenderView view;
    QImage frame;
    BitmapCache cache;
    DisplayList list;
    DamageTracker damage;
    /// One for each band: a painter keeps scratch images.
    BandPainters painters;
};

Renderer::Renderer() : parts_(std::make_unique<Parts>()) {}
Renderer::~Renderer() = default;

std::vector<Rect> Renderer::render(const Node& root, const RenderView& view) {
    auto& [lastView, frame, cache, list, damage, painters] = *parts_;
    const double scale = paintedScale(view);
    const QSize size = pixelsOf(view.area, scale);
    const bool fresh =
        size != frame.size() || view.quality != lastView.quality || view.background != lastView.background;
    if (fresh)
        frame = QImage(size, view.background.alpha == 1 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    lastView = view;

    cache.beginFrame(std::max<std::size_t>(kLeastCacheBytes, kCachedFrames * frame.sizeInBytes()));
    list.build(root, Transform::placing(Point{view.area.x, view.area.y} * -scale, 0, scale), frame.rect(), cache,
               view.quality, view.still, view.background);
    std::vector<QRect> boxes = damage.compare(list);
    if (fresh) boxes = {frame.rect()};
    if (boxes.empty()) return {};

    paintInBands(frame, painters, list.steps, boxes, view);
    std::vector<Rect> changed;
    for (const QRectF box : boxes) changed.push_back({box.x(), box.y(), box.width(), box.height()});
    return changed;
}

const QImage& Renderer::frame() const {
    return parts_->frame;
}

Image Renderer::snapshot() const {
    return Image(parts_->frame.scaled(pixelsOf(parts_->view.area, parts_->view.scale)).copy());
}

bool Renderer::provisional() const {
    return parts_->list.provisional;
}

}  // namespace pomvale

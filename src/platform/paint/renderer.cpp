#include "platform/paint/renderer.h"

#include <QPainter>
#include <QRegion>
#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <stdexcept>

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
/// Changes that cover less of the frame than this are painted by the caller itself, as handing them to the pool would
/// cost more than it saves: a small change paints quickly anyway, as the idle menu's figure does 15 times a second.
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
    if (bandsFor(frame, boxes) == 1) {
        for (const QRect& box : boxes) painters[0].paint(frame, QPoint(), box, steps, view.background, view.quality);
        return;
    }
    uchar* const pixels = frame.bits();
    QSemaphore done;
    int started = 0;
    for (int band = 0; band < kBands; ++band) {
        const int top = frame.height() * band / kBands;
        const QRect strip(0, top, frame.width(), frame.height() * (band + 1) / kBands - top);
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

/// Runs `work` on a thread of Qt's pool, and returns once it is done: from any other thread Qt would hand every few
/// rows of a copy to the pool, waking several threads for a small change.
void inPool(const std::function<void()>& work) {
    QSemaphore done;
    QThreadPool::globalInstance()->start([&] {
        work();
        done.release();
    });
    done.acquire();
}

/// Whether a frame may be painted straight into these pixels, as the painters write 32 bits a pixel.
bool takesFrames(const QImage& pixels, Color background) {
    const QImage::Format format = pixels.format();
    return format == QImage::Format_ARGB32_Premultiplied || (format == QImage::Format_RGB32 && background.alpha == 1);
}

}  // namespace

struct Renderer::Parts {
    RenderView view;
    /// The size of the last frame, in painted pixels.
    QSize size;
    QImage frame;
    /// The last frame went straight into lent pixels.
    bool straight = false;
    /// Lent pixels were found unfit to take a frame straight.
    bool unfitLent = false;
    bool forgotten = true;
    BitmapCache cache;
    DisplayList list;
    DamageTracker damage;
    /// One for each band: a painter keeps scratch images.
    BandPainters painters;

    /// Flattens the tree, and gives the boxes of the frame to repaint: all of it when what it goes into is new.
    std::vector<QRect> prepare(const Node& root, const RenderView& next, bool intoLent) {
        const double scale = paintedScale(next);
        const QSize nextSize = pixelsOf(next.area, scale);
        const bool fresh = std::exchange(forgotten, false) || intoLent != straight || nextSize != size ||
                           next.quality != view.quality || next.background != view.background;
        view = next, size = nextSize, straight = intoLent;
        if (straight) {
            frame = QImage();
        } else if (fresh) {
            makeFrame();
        }

        cache.beginFrame(std::max<std::size_t>(kLeastCacheBytes, kCachedFrames * 4 * size.width() * size.height()));
        list.build(root, Transform::placing(Point{view.area.x, view.area.y} * -scale, 0, scale), {QPoint(), size},
                   cache, view.quality, view.still, view.background);
        std::vector<QRect> boxes = damage.compare(list);
        if (fresh) boxes = {{QPoint(), size}};
        return boxes;
    }

    void makeFrame() {
        frame = QImage(size, view.background.alpha == 1 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    }
};

Renderer::Renderer() : parts_(std::make_unique<Parts>()) {}
Renderer::~Renderer() = default;

std::vector<Rect> Renderer::render(const Node& root, const RenderView& view) {
    Parts& parts = *parts_;
    const std::vector<QRect> boxes = parts.prepare(root, view, false);
    if (boxes.empty()) return {};
    paintInBands(parts.frame, parts.painters, parts.list.steps, boxes, view);
    std::vector<Rect> changed;
    for (const QRectF box : boxes) changed.push_back({box.x(), box.y(), box.width(), box.height()});
    return changed;
}

void Renderer::renderInto(const Node& root, const RenderView& view, const Opener& open) {
    Parts& parts = *parts_;
    const QSize fullSize = pixelsOf(view.area, view.scale);
    std::vector<QRect> boxes = parts.prepare(root, view, !parts.unfitLent && paintedScale(view) == view.scale);
    if (boxes.empty()) return;

    std::vector<QRect> changing = boxes;
    const QTransform stretch = QTransform::fromScale(1.0 * fullSize.width() / parts.size.width(),
                                                     1.0 * fullSize.height() / parts.size.height());
    if (!parts.straight) {
        for (QRect& box : changing) box = stretch.mapRect(QRectF(box)).toAlignedRect();
    }
    QImage& lent = open(changing);
    if (lent.size() != fullSize) throw std::invalid_argument("The lent pixels are not of the view's size.");
    if (parts.straight && !takesFrames(lent, view.background)) {
        // Pixels of this kind will take a frame of the renderer's own from now on, and this one whole.
        parts.unfitLent = true, parts.straight = false;
        parts.makeFrame();
        boxes = {parts.frame.rect()};
    }
    if (parts.straight) return paintInBands(lent, parts.painters, parts.list.steps, boxes, view);

    paintInBands(parts.frame, parts.painters, parts.list.steps, boxes, view);
    inPool([&] {
        QPainter painter(&lent);
        QRegion region;
        for (const QRect& box : changing) region += box;
        painter.setClipRegion(region);
        painter.setTransform(stretch);
        painter.drawImage(QPoint(), parts.frame);
    });
}

void Renderer::forget() {
    parts_->forgotten = true;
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

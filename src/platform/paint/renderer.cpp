#include "platform/paint/renderer.h"

#include <QSemaphore>
#include <QThreadPool>

#include "platform/paint/damage.h"
#include "platform/paint/step_painter.h"

namespace pomvale {
namespace {

/// The bitmap cache may hold this many frames' worth of pixels, and this many bytes in any case.
constexpr std::size_t kCachedFrames = 4;
constexpr std::size_t kLeastCacheBytes = 16 << 20;

double paintedScale(const RenderView& view) {
    const double share = view.quality == Quality::HIGH ? 1 : view.quality == Quality::MEDIUM ? 0.75 : 0.5;
    // With fewer pixels than units, small text could not be read.
    return std::max(view.scale * share, std::min(view.scale, 1.0));
}

QSize pixelsOf(const Rect& area, double scale) {
    return QSizeF(area.width * scale, area.height * scale).toSize().expandedTo({1, 1});
}

/// Qt hands even small fills to its thread pool, which takes twice as long, unless it is called from that pool.
void runInPool(const Action& work) {
    QSemaphore done;
    QThreadPool::globalInstance()->start([&] {
        work();
        done.release();
    });
    done.acquire();
}

}  // namespace

struct Renderer::Parts {
    RenderView view;
    QImage frame;
    BitmapCache cache;
    DisplayList list;
    DamageTracker damage;
    StepPainter painter;
};

Renderer::Renderer() : parts_(std::make_unique<Parts>()) {}
Renderer::~Renderer() = default;

std::vector<Rect> Renderer::render(const Node& root, const RenderView& view) {
    auto& [lastView, frame, cache, list, damage, painter] = *parts_;
    const double scale = paintedScale(view);
    const QSize size = pixelsOf(view.area, scale);
    const bool fresh =
        size != frame.size() || view.quality != lastView.quality || view.background != lastView.background;
    if (fresh)
        frame = QImage(size, view.background.alpha == 1 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    lastView = view;

    cache.beginFrame(std::max<std::size_t>(kLeastCacheBytes, kCachedFrames * frame.sizeInBytes()));
    list.build(root, Transform::placing(Point{view.area.x, view.area.y} * -scale, 0, scale), frame.rect(), cache,
               view.still);
    std::vector<QRect> boxes = damage.compare(list);
    if (fresh) boxes = {frame.rect()};
    if (boxes.empty()) return {};

    runInPool([this, &boxes, &view] {
        for (const QRect& box : boxes)
            parts_->painter.paint(parts_->frame, box, parts_->list.steps, view.background, view.quality);
    });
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

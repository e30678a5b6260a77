/*
 * Paints a list of steps into one box of an image. It first looks for the last step that hides
 * everything beneath it, fills the background only where that is needed, and then paints the
 * remaining steps in order. A layer step is followed directly by the steps inside it, and its
 * length spans them all, so loops advance by that length. Layers are painted by recursion into one
 * scratch image per depth, and then drawn like a bitmap. Boxes are in the frame's pixels until the
 * target's origin is subtracted.
 */
#include "platform/paint/step_painter.h"

#include <QPainter>
#include <QRegion>

#include "platform/paint/qt_types.h"

namespace pomvale {
namespace {

// The verbs set how many points are consumed: one for a move or a line, three for a curve, none
// for a close. The two lists must agree, as the pointer is not checked.
void trace(const Path& path, QPainterPath& traced) {
    traced.clear();
    traced.setFillRule(Qt::WindingFill);
    const Point* point = path.points().data();
    for (const Path::Verb verb : path.verbs()) {
        switch (verb) {
            case Path::Verb::Move: traced.moveTo(toQt(*point++)); break;
            case Path::Verb::Line: traced.lineTo(toQt(*point++)); break;
            case Path::Verb::Curve:
                traced.cubicTo(toQt(point[0]), toQt(point[1]), toQt(point[2]));
                point += 3;
                break;
            case Path::Verb::Close: traced.closeSubpath(); break;
        }
    }
}

/// Whether the step paints every pixel of the box opaquely, as a backdrop or the paper of a window does.
bool hides(const PaintStep& step, QRect box, QPainterPath& scratch) {
    // Warps and layers never count as hiding. A vector's stroke needs no test, as it is painted
    // over the opaque fill. The cheap tests come before the path is traced.
    if (step.alpha != 1 || !step.box.contains(box)) return false;
    if (const auto* copy = std::get_if<PaintStep::Copy>(&step.what)) return !copy->bitmap->image.hasAlphaChannel();
    const auto* vector = std::get_if<PaintStep::Vector>(&step.what);
    if (!vector || vector->paint.fill.alpha != 1) return false;
    trace(vector->mark->path, scratch);
    // The margin keeps clear of the smoothed edge.
    return toQt(vector->transform).map(scratch).contains(QRectF(box + QMargins(1, 1, 1, 1)));
}

/// The part of the box that no opaque copy of a bitmap among the steps paints, as the tiles of a floor together paint
/// all of a band where no one of them covers it.
QRegion untiled(std::span<const PaintStep> steps, QRect box) {
    // Tiles 60 and 40 pixels wide that lie side by side leave nothing of a box 100 wide, so no
    // background is filled at all.
    QRegion left(box);
    for (std::size_t i = 0; i < steps.size() && !left.isEmpty(); i += steps[i].length()) {
        const auto* copy = std::get_if<PaintStep::Copy>(&steps[i].what);
        if (copy && steps[i].alpha == 1 && !copy->bitmap->image.hasAlphaChannel()) left -= steps[i].box;
    }
    return left;
}

// Replaces pixels instead of blending. The box is in the image's own pixels and must lie within
// it, as nothing is clipped here.
void fill(QImage& image, QRect box, Color color) {
    const QRgb pixel = qPremultiply(toQt(color).rgba());
    for (int y = box.top(); y <= box.bottom(); ++y) {
        std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)) + box.x(), box.width(), pixel);
    }
}

}  // namespace

void StepPainter::paint(QImage& image, QPoint origin, QRect box, std::span<const PaintStep> steps, Color background,
                        Quality quality) {
    quality_ = quality;
    // Nothing behind an opaque step that covers the whole box needs painting.
    std::optional<std::size_t> cover;
    // The loop runs on after a match, as the last cover hides the earlier ones too. Steps inside a
    // layer are passed over, since the layer's own alpha or glow still applies to them.
    for (std::size_t i = 0; i < steps.size(); i += steps[i].length()) {
        if (hides(steps[i], box, path_)) cover = i;
    }
    if (!cover) {
        for (const QRect& bare : untiled(steps, box)) fill(image, bare.translated(-origin), background);
    }
    paintSteps({image, origin, box}, steps.subspan(cover.value_or(0)), 0);
}

void StepPainter::paintSteps(const Target& target, std::span<const PaintStep> steps, std::size_t depth) {
    QPainter painter(&target.image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, quality_ == Quality::HIGH);
    const Transform toTarget = Transform::moving({-1.0 * target.origin.x(), -1.0 * target.origin.y()});

    for (std::size_t i = 0; i < steps.size(); i += steps[i].length()) {
        const PaintStep& step = steps[i];
        const QRect box = step.box & target.box;
        if (box.isEmpty()) continue;
        const QRect inTarget = box.translated(-target.origin);
        // Qt takes a clip rectangle in the painter's current coordinates, so the transform of the
        // step before must go first. Copies and layers also rely on this, as they set none of
        // their own.
        if (painter.worldTransform().type() != QTransform::TxNone) painter.setWorldTransform({});
        painter.setClipRect(inTarget);
        painter.setOpacity(step.alpha);

        if (const auto* copy = std::get_if<PaintStep::Copy>(&step.what)) {
            // With `to` at (100, 50), a box at (110, 60) reads the bitmap from (10, 10) on.
            painter.drawImage(inTarget.topLeft(), copy->bitmap->image, box.translated(-copy->to));
        } else if (const auto* warp = std::get_if<PaintStep::Warp>(&step.what)) {
            // Hints last from one step to the next, so warps and vectors each set this one.
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setWorldTransform(toQt(toTarget * warp->transform));
            painter.drawImage(QPoint(), warp->bitmap->image);
        } else if (const auto* vector = std::get_if<PaintStep::Vector>(&step.what)) {
            painter.setRenderHint(QPainter::Antialiasing, quality_ != Quality::LOW);
            painter.setWorldTransform(toQt(toTarget * vector->transform));
            paintVector(painter, *vector);
        } else {
            // The glow at the box's edge depends on pixels up to `reach` away, so the layer is
            // painted larger: a box of 20 by 10 with a reach of 4 needs 28 by 18, of which the
            // middle is drawn.
            const int reach = std::get<PaintStep::Layer>(step.what).glowRadius;
            const QImage& layer =
                paintLayer(steps.subspan(i, step.length()), box + QMargins(reach, reach, reach, reach), depth);
            painter.drawImage(inTarget.topLeft(), layer, {QPoint(reach, reach), box.size()});
        }
    }
}

// The result stays valid until the next layer of the same depth. Depth grows by one at a time, so
// one new image is enough. Nested layers may append to `layers_` while `image` is in use, which a
// deque allows without moving its elements.
const QImage& StepPainter::paintLayer(std::span<const PaintStep> layer, QRect box, std::size_t depth) {
    if (depth == layers_.size()) layers_.emplace_back();
    QImage& image = layers_[depth];
    // Scratch images only grow: 100 by 20 followed by 50 by 40 makes 100 by 40.
    if (const QSize needed = image.size().expandedTo(box.size()); needed != image.size()) {
        image = QImage(needed, QImage::Format_ARGB32_Premultiplied);
    }
    // The image still holds the last layer of this depth, and may be larger than the box, so just
    // the part in use is reset.
    fill(image, {QPoint(), box.size()}, {});
    // The first step is the layer itself; passing it on would recurse without end.
    paintSteps({image, box.topLeft(), box}, layer.subspan(1), depth + 1);
    const auto& effects = std::get<PaintStep::Layer>(layer.front().what);
    if (effects.glow) glow_.apply(image, box.size(), *effects.glow, effects.glowRadius);
    return image;
}

void StepPainter::paintVector(QPainter& painter, const PaintStep::Vector& vector) {
    trace(vector.mark->path, path_);
    const Paint& paint = vector.paint;
    if (paint.fill.alpha > 0) painter.fillPath(path_, toQt(paint.fill));
    // Qt draws a pen of width zero as a line one pixel wide, so such strokes are left out here.
    if (paint.stroke.alpha > 0 && paint.width > 0) painter.strokePath(path_, roundPen(paint.stroke, paint.width));
}

}  // namespace pomvale

#pragma once

#include <QImage>
#include <QPainterPath>
#include <deque>
#include <span>

#include "platform/display/stage.h"
#include "platform/paint/display_list.h"
#include "platform/paint/pixel_effects.h"

namespace pomvale {

/// Turns steps into pixels. It keeps its scratch images, as making them anew nearly doubles a frame's time.
class StepPainter {
public:
    /// Repaints the part `box` of the frame, of which `image` holds the pixels from `origin` on.
    void paint(QImage& image, QPoint origin, QRect box, std::span<const PaintStep> steps, Color background,
               Quality quality);

private:
    /// An image whose top left pixel stands for the frame's pixel `origin`.
    struct Target {
        QImage& image;
        QPoint origin;
        QRect box;
    };

    void paintSteps(const Target& target, std::span<const PaintStep> steps, std::size_t depth);
    const QImage& paintLayer(std::span<const PaintStep> layer, QRect box, std::size_t depth);
    void paintVector(QPainter& painter, const PaintStep::Vector& vector);

    Quality quality_ = Quality::HIGH;
    std::deque<QImage> layers_;
    GlowFilter glow_;
    QPainterPath path_;
};

}  // namespace pomvale

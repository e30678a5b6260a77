#pragma once

#include <QColor>
#include <QPen>
#include <QRectF>
#include <QTransform>

#include "platform/core/geometry.h"
#include "platform/display/color.h"

// The game's plain types as Qt's. For the platform's own source files only.
namespace pomvale {

inline QPointF toQt(Point point) {
    return {point.x, point.y};
}

inline QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

inline QTransform toQt(const Transform& t) {
    return {t.a, t.b, t.c, t.d, t.tx, t.ty};
}

inline QColor toQt(Color color) {
    return {color.red(), color.green(), color.blue(), qRound(std::clamp(color.alpha, 0.F, 1.F) * 255)};
}

inline QPen roundPen(Color color, double width) {
    return {toQt(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

}  // namespace pomvale

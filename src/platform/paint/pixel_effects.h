#pragma once

#include <QImage>
#include <vector>

#include "platform/display/color.h"

// Effects on premultiplied 32-bit pixels.
namespace pomvale {

bool isOpaque(const QImage& image);
void recolor(QImage& image, const ColorMatrix& colors);

/// Puts a glow beneath what an image shows. It keeps its buffers from one use to the next.
class GlowFilter {
public:
    /// Works on the top left `size` pixels. The glow reaches `radius` pixels.
    void apply(QImage& image, QSize size, const Glow& glow, int radius);

private:
    std::vector<std::uint16_t> across_;
    std::vector<std::uint32_t> down_;
};

}  // namespace pomvale

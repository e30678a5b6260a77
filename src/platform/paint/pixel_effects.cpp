/*
 * Tests, recolours and puts a glow into premultiplied 32-bit pixels, working in place. The glow is
 * a box blur of the alpha channel: one pass stores sums along the rows, and a second adds these
 * down the columns while it writes the pixels. The first pass must end before the second begins,
 * as the second overwrites the alphas that the sums come from.
 */
#include "platform/paint/pixel_effects.h"

#include <algorithm>
#include <span>

namespace pomvale {
namespace {

/// All four channels times `factor` / 256, two at a time.
QRgb scaled(QRgb pixel, std::uint32_t factor) {
    // A channel times a factor of at most 256 fits 16 bits, so nothing spills into its neighbour:
    // 0xFF * 128 = 0x7F80, which leaves 0x7F.
    constexpr QRgb kPair = 0x00FF00FF;
    return ((pixel & kPair) * factor >> 8 & kPair) | ((pixel >> 8 & kPair) * factor & ~kPair);
}

std::span<QRgb> rowOf(QImage& image, int y, int width) {
    return {reinterpret_cast<QRgb*>(image.scanLine(y)), static_cast<std::size_t>(width)};
}

}  // namespace

// The pixels are read as one run of 32-bit values, whatever the format says. An image without
// pixels counts as opaque.
bool isOpaque(const QImage& image) {
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    return std::all_of(pixels, pixels + image.sizeInBytes() / 4, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

void recolor(QImage& image, const ColorMatrix& colors) {
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : rowOf(image, y, image.width())) {
            if (pixel == 0) continue;
            const float alpha = static_cast<float>(qAlpha(pixel));
            const auto weigh = [&](const std::array<float, 4>& row) {
                const float sum = row[0] * qRed(pixel) + row[1] * qGreen(pixel) + row[2] * qBlue(pixel);
                // The constant term is weighed by alpha, as the channels already are: 51 at alpha
                // 128 adds 25.6. A premultiplied channel may not exceed its alpha, hence the upper
                // limit.
                return static_cast<int>(std::clamp(sum + row[3] * alpha / 255 + 0.5F, 0.F, alpha));
            };
            pixel = qRgba(weigh(colors.rows[0]), weigh(colors.rows[1]), weigh(colors.rows[2]), qAlpha(pixel));
        }
    }
}

void GlowFilter::apply(QImage& image, QSize size, const Glow& glow, int radius) {
    const int width = size.width();
    const int height = size.height();

    // A box blur of the alpha channel by running sums: first along each row, then down the columns.
    across_.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const std::span<QRgb> row = rowOf(image, y, width);
        int sum = 0;
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width) sum += qAlpha(row[x + radius]);
            if (x < 0) continue;
            // A sum reaches 255 * (2 * radius + 1), which fits these 16 bits up to a radius of
            // 128.
            across_[y * width + x] = static_cast<std::uint16_t>(sum);
            if (x >= radius) sum -= qAlpha(row[x - radius]);
        }
    }

    const double box = 255.0 * (2 * radius + 1) * (2 * radius + 1);
    const float gain = static_cast<float>(256 * glow.strength / box);
    // The colour's alpha caps the glow rather than scaling it. The cap of 256 is also the largest
    // factor that `scaled` can take.
    const auto limit = static_cast<std::uint32_t>(256 * std::clamp(glow.color.alpha, 0.F, 1.F));
    const QRgb color = 0xFF000000 | glow.color.rgb;
    down_.assign(width, 0);
    for (int y = -radius; y < height; ++y) {
        if (y + radius < height) {
            for (int x = 0; x < width; ++x) down_[x] += across_[(y + radius) * width + x];
        }
        if (y < 0) continue;
        const std::span<QRgb> row = rowOf(image, y, width);
        for (int x = 0; x < width; ++x) {
            if (down_[x] == 0) continue;
            const std::uint32_t strength = std::min(limit, static_cast<std::uint32_t>(down_[x] * gain));
            // The halo gets only the share that the pixel leaves uncovered, so the sum below
            // cannot overflow a channel.
            const QRgb halo = scaled(color, strength * (255 - qAlpha(row[x])) / 255);
            row[x] = glow.knockout ? halo : row[x] + halo;
        }
        if (y >= radius) {
            for (int x = 0; x < width; ++x) down_[x] -= across_[(y - radius) * width + x];
        }
    }
}

}  // namespace pomvale

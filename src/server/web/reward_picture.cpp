/*
 * Paints a 240 x 160 reward picture for a pot and encodes it as JPEG. The pot's code picks a tint,
 * and one code gets a cage while the others get a wrapped box. Each shape hands the canvas a
 * distance function and its bounds, and one shared routine turns distance into smooth cover.
 * Nothing is layered apart from the order of the calls: later shapes paint over earlier ones, so
 * outlines come before fills and the backdrop before everything else.
 */
#include "server/web/reward_picture.h"

#include <jpeglib.h>
#include <cstdio>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "protocol/rooms/lottery.h"

namespace pomvale::server {
namespace {

constexpr int kWidth = 240, kHeight = 160;
constexpr int kJpegQuality = 85;

using Colour = std::array<std::uint8_t, 3>;

// Each cast keeps the low byte of the shifted number, so 0x22223B splits into 0x22, 0x22 and 0x3B.
constexpr Colour rgb(std::uint32_t hex) {
    return {std::uint8_t(hex >> 16), std::uint8_t(hex >> 8), std::uint8_t(hex)};
}

constexpr Colour kInk = rgb(0x22223B), kPaper = rgb(0xFFF8EA), kWhite = rgb(0xFFFFFF);

// Share runs from 0, all `from`, to 1, all `to`; the 0.5 rounds to the nearest step instead of
// cutting off.
Colour mixed(Colour from, Colour to, float share) {
    for (std::size_t i = 0; i < from.size(); ++i) from[i] = std::uint8_t(from[i] + (to[i] - from[i]) * share + 0.5f);
    return from;
}

/// A pot's own colour, with its shade and highlight.
struct Tint {
    Colour base, shade, light;
};

// The shade leans 30 percent towards ink and the highlight 45 percent towards white, so a new pot
// needs just its base colour.
Tint tintOf(std::uint32_t hex) {
    const Colour base = rgb(hex);
    return {base, mixed(base, kInk, 0.3f), mixed(base, kWhite, 0.45f)};
}

/// Paints shapes by their distance from the pixel, so every edge is smooth.
class Canvas {
public:
    explicit Canvas(Colour background) : pixels_(kWidth * kHeight, background) {}

    /// A rectangle with round corners, x0 < x1 and y0 < y1.
    void box(float x0, float y0, float x1, float y1, float radius, Colour colour) {
        // hx and hy are the half sizes of an inner box without the rounding; the distance to that
        // box, less the radius, is the distance to the round one. For x from 70 to 170 with radius
        // 6, hx is 44, so a point at x 168 on the middle line is 4 outside the inner box and 2
        // inside the shape. The radius must not exceed half the shorter side.
        const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
        paint(x0, y0, x1, y1, colour, [=](float x, float y) {
            const float dx = std::max(std::abs(x - cx) - hx, 0.f), dy = std::max(std::abs(y - cy) - hy, 0.f);
            return std::hypot(dx, dy) - radius;
        });
    }
    /// The same box, outlined in ink.
    void inkedBox(float x0, float y0, float x1, float y1, float radius, Colour colour) {
        // Growing the radius together with the sides keeps the ink two pixels wide around the
        // corners too.
        box(x0 - 2, y0 - 2, x1 + 2, y1 + 2, radius + 2, kInk);
        box(x0, y0, x1, y1, radius, colour);
    }
    void line(float ax, float ay, float bx, float by, float radius, Colour colour) {
        // The floor avoids a division by zero for a line without length, which is what disc()
        // passes.
        const float lx = bx - ax, ly = by - ay, lengthSquared = std::max(lx * lx + ly * ly, 1e-6f);
        paint(std::min(ax, bx) - radius, std::min(ay, by) - radius, std::max(ax, bx) + radius,
              std::max(ay, by) + radius, colour, [=](float x, float y) {
                  const float t = std::clamp(((x - ax) * lx + (y - ay) * ly) / lengthSquared, 0.f, 1.f);
                  return std::hypot(x - ax - t * lx, y - ay - t * ly) - radius;
              });
    }
    void disc(float x, float y, float radius, Colour colour) { line(x, y, x, y, radius, colour); }
    void inkedDisc(float x, float y, float radius, Colour colour) {
        disc(x, y, radius + 2, kInk);
        disc(x, y, radius, colour);
    }
    /// A five-pointed star about its centre.
    void star(float cx, float cy, float outer, Colour colour) {
        std::array<std::array<float, 2>, 10> corners;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // Ten corners stand 36 degrees apart. The first is turned back by 90 degrees, which
            // points up since y grows downwards; even corners are tips and odd ones the notches
            // between them.
            const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 5 - std::numbers::pi_v<float> / 2;
            const float reach = i % 2 == 0 ? outer : outer * 0.45f;
            corners[i] = {cx + reach * std::cos(angle), cy + reach * std::sin(angle)};
        }
        paint(cx - outer, cy - outer, cx + outer, cy + outer, colour, [&](float x, float y) {
            // Inside when the winding around the pixel is not zero; the edge distance smooths it.
            bool inside = false;
            float nearest = 1e9f;
            for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                const auto [xi, yi] = corners[i];
                const auto [xj, yj] = corners[j];
                // Each edge crossed to the right of the pixel flips the flag. The first test holds
                // just for edges whose ends lie on different sides of the pixel's height, so yj -
                // yi is never zero in the division.
                if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
                const float lx = xj - xi, ly = yj - yi;
                const float t = std::clamp(((x - xi) * lx + (y - yi) * ly) / (lx * lx + ly * ly), 0.f, 1.f);
                nearest = std::min(nearest, std::hypot(x - xi - t * lx, y - yi - t * ly));
            }
            // The sign follows paint()'s convention, negative inside, so the star gets the same
            // smooth edge as the other shapes.
            return inside ? -nearest : nearest;
        });
    }

    std::string jpeg() const {
        jpeg_compress_struct info{};
        jpeg_error_mgr errors{};
        info.err = jpeg_std_error(&errors);
        errors.error_exit = [](j_common_ptr) { throw std::runtime_error("cannot encode a reward picture"); };
        jpeg_create_compress(&info);
        unsigned char* bytes = nullptr;
        unsigned long size = 0;
        // With a null buffer the library allocates one itself and grows it as needed; it stays the
        // caller's to free.
        jpeg_mem_dest(&info, &bytes, &size);
        info.image_width = kWidth;
        info.image_height = kHeight;
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
        // The defaults depend on the input colour space, so that is set before; they also reset
        // the quality tables, so the quality is set after.
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, kJpegQuality, TRUE);
        jpeg_start_compress(&info, TRUE);
        std::vector<std::uint8_t> row(kWidth * 3);
        // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
        while (info.next_scanline < info.image_height) {
            for (int x = 0; x < kWidth; ++x) {
                const Colour& pixel = pixels_[info.next_scanline * kWidth + x];
                std::copy(pixel.begin(), pixel.end(), row.begin() + x * 3);
            }
            JSAMPROW rows[] = {row.data()};
            jpeg_write_scanlines(&info, rows, 1);
        }
        jpeg_finish_compress(&info);
        // Bytes and size are final only once compression has finished. The copy must come before
        // the free, and destroying the compressor does not release this buffer.
        std::string encoded(reinterpret_cast<const char*>(bytes), size);
        jpeg_destroy_compress(&info);
        std::free(bytes);
        return encoded;
    }

private:
    /// `distance(x, y)` is negative inside the shape.
    template <class Distance>
    void paint(float x0, float y0, float x1, float y1, Colour colour, const Distance& distance) {
        // Clamping lets shapes reach past the picture, as the backdrop's ground and rays do,
        // without touching memory outside the pixels.
        const auto column = [](float x) { return std::clamp(static_cast<int>(x), 0, kWidth - 1); };
        const auto row = [](float y) { return std::clamp(static_cast<int>(y), 0, kHeight - 1); };
        for (int y = row(y0 - 1); y <= row(y1 + 1); ++y) {
            for (int x = column(x0 - 1); x <= column(x1 + 1); ++x) {
                // Measured at the pixel's centre: a centre on the edge gets half cover, and one
                // half a pixel further in gets all of it. The one-pixel margin in the loops leaves
                // room for this fade.
                const float cover = std::clamp(0.5f - distance(x + 0.5f, y + 0.5f), 0.f, 1.f);
                if (cover > 0) pixels_[y * kWidth + x] = mixed(pixels_[y * kWidth + x], colour, cover);
            }
        }
    }

    std::vector<Colour> pixels_;
};

void paintBackdrop(Canvas& canvas, const Tint& tint) {
    const Colour ray = mixed(kPaper, tint.light, 0.5f);
    for (int i = 0; i < 12; ++i) {
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 6;
        // The rays leave the centre 30 degrees apart. The farthest corner is about 146 pixels
        // away, so a length of 200 keeps their ends out of sight.
        canvas.line(120, 84, 120 + 200 * std::cos(angle), 84 + 200 * std::sin(angle), 9, ray);
    }
    canvas.box(-10, 132, 250, 180, 0, mixed(kPaper, rgb(0x6CC24A), 0.35f));
}

void paintCage(Canvas& canvas, const Tint& tint) {
    canvas.inkedBox(62, 50, 178, 134, 10, tint.base);
    canvas.box(70, 58, 170, 126, 6, mixed(kPaper, tint.light, 0.4f));
    // The dog looks out between the bars.
    canvas.inkedDisc(120, 100, 20, rgb(0xC98B4B));
    canvas.inkedDisc(101, 86, 8, rgb(0x8A5A2B));
    canvas.inkedDisc(139, 86, 8, rgb(0x8A5A2B));
    // Painting the head's fill again hides the parts of the ears, ink included, that overlap it,
    // which puts them behind the head.
    canvas.disc(120, 100, 20, rgb(0xC98B4B));
    canvas.disc(112, 96, 3.5f, kInk);
    canvas.disc(128, 96, 3.5f, kInk);
    canvas.disc(120, 107, 4.5f, kInk);
    // Gives five bars, at x 84, 103, 122, 141 and 160; drawn after the dog, they stand in front of
    // it.
    for (float x = 84; x <= 160; x += 19) canvas.line(x, 58, x, 126, 2.5f, tint.shade);
    canvas.inkedBox(92, 36, 148, 46, 5, tint.shade);
    canvas.box(64, 52, 176, 57, 3, tint.light);
}

void paintPrize(Canvas& canvas, const Tint& tint, bool monthly) {
    const Colour ribbon = monthly ? rgb(0xFFCB2E) : kPaper;
    canvas.inkedBox(74, 72, 166, 132, 6, tint.base);
    canvas.box(140, 72, 166, 132, 6, tint.shade);
    canvas.inkedBox(66, 56, 174, 74, 6, tint.base);
    canvas.box(70, 58, 170, 63, 3, tint.light);
    // The ink strip is 20 wide and the ribbon over it 14, which leaves a 3 pixel outline on either
    // side.
    canvas.box(110, 56, 130, 132, 0, kInk);
    canvas.box(113, 56, 127, 132, 0, ribbon);
    for (const float side : {-1.f, 1.f}) {
        canvas.line(120, 54, 120 + side * 22, 38, 9, kInk);
        canvas.line(120, 54, 120 + side * 22, 38, 6.5f, ribbon);
    }
    // The knot comes after both loops of the bow, to cover the spot where they meet.
    canvas.inkedDisc(120, 52, 7, ribbon);
    if (monthly) {
        // Each star is drawn in ink first and then smaller in gold, so the difference in reach
        // remains as its outline.
        canvas.star(186, 40, 20, kInk);
        canvas.star(186, 40, 16, rgb(0xFFCB2E));
        canvas.star(54, 110, 11, kInk);
        canvas.star(54, 110, 8, rgb(0xFFCB2E));
    }
}

Tint tintOfPot(std::string_view pot) {
    if (pot == "aw") return tintOf(0xFF9A00);
    if (pot == "bw") return tintOf(0x1FB5A8);
    if (pot == "cw") return tintOf(0x6CC24A);
    if (pot == "am") return tintOf(0xE8483F);
    if (pot == "bm") return tintOf(0x7B5CD6);
    // A pot that matches no code above still gets a picture, in this blue.
    return tintOf(0x3F7FE8);
}

}  // namespace

std::string rewardPictureJpeg(std::string_view pot) {
    const Tint tint = tintOfPot(pot);
    Canvas canvas(kPaper);
    paintBackdrop(canvas, tint);
    if (pot == "aw") {
        paintCage(canvas, tint);
    } else {
        paintPrize(canvas, tint, protocol::lottery::isMonthly(pot));
    }
    return canvas.jpeg();
}

}  // namespace pomvale::server

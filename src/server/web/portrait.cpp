/*
 * Paints a 100 x 100 portrait and encodes it as PNG. The colour gives background, halo and scarf,
 * while a hash of the name gives pose and gaze. Shapes are strokes of a round brush blended into
 * one pixel buffer, so later shapes cover earlier ones: backdrop, body, then head. Body and head
 * draw from the same Choices object, so the order of those draws is part of the result.
 */
#include "server/web/portrait.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace pomvale::server {
namespace {

constexpr int kSize = 100;

using Colour = std::array<std::uint8_t, 3>;
constexpr Colour kInk{0x15, 0x15, 0x1F};
constexpr Colour kWhite{0xFF, 0xFF, 0xFF};

struct Point {
    float x, y;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
};

// Drops the leading "#" and splits the number into bytes: "#FF8000" becomes 255, 128, 0. Text
// without hex digits after the first character makes stoul throw.
Colour parseColour(std::string_view hex) {
    const unsigned long value = std::stoul(std::string(hex.substr(1)), nullptr, 16);
    return {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
}

Colour mixed(Colour from, Colour to, float share) {
    for (std::size_t i = 0; i < from.size(); ++i) from[i] = std::uint8_t(from[i] + (to[i] - from[i]) * share + 0.5f);
    return from;
}

/// A small picture that is painted with one smooth-edged round brush.
class Canvas {
public:
    explicit Canvas(Colour background) : pixels_(kSize * kSize, background) {}

    void stroke(Point from, Point to, float radius, Colour colour) {
        const auto pixel = [](float position) { return std::clamp(static_cast<int>(position), 0, kSize - 1); };
        const Point along{to.x - from.x, to.y - from.y};
        // The floor keeps the division below defined when both ends coincide, which is how disc()
        // draws a dot.
        const float lengthSquared = std::max(along.x * along.x + along.y * along.y, 1e-6f);
        const float reach = radius + 1;
        for (int y = pixel(std::min(from.y, to.y) - reach); y <= pixel(std::max(from.y, to.y) + reach); ++y) {
            for (int x = pixel(std::min(from.x, to.x) - reach); x <= pixel(std::max(from.x, to.x) + reach); ++x) {
                const Point offset{x + 0.5f - from.x, y + 0.5f - from.y};
                // t is the nearest place on the segment, 0 at its start and 1 at its end; clamping
                // it is what makes the ends round.
                const float t = std::clamp((offset.x * along.x + offset.y * along.y) / lengthSquared, 0.f, 1.f);
                const float distance = std::hypot(offset.x - t * along.x, offset.y - t * along.y);
                Colour& target = pixels_[y * kSize + x];
                // Cover fades over one pixel across the edge: with radius 4, a pixel centre at
                // distance 3.5 is fully painted, at 4 half and at 4.5 not at all.
                target = mixed(target, colour, std::clamp(radius + 0.5f - distance, 0.f, 1.f));
            }
        }
    }

    void disc(Point centre, float radius, Colour colour) { stroke(centre, centre, radius, colour); }

    std::string png() const {
        png_image image{.version = PNG_IMAGE_VERSION, .width = kSize, .height = kSize, .format = PNG_FORMAT_RGB};
        // Starts as an upper bound for the buffer; the write then sets it to the true length, to
        // which the string is cut.
        png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
        std::string bytes(size, '\0');
        if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels_.data(), 0, nullptr)) {
            throw std::runtime_error("cannot encode a portrait");
        }
        bytes.resize(size);
        return bytes;
    }

private:
    std::vector<Colour> pixels_;
};

/// Draws the same choices from the same name on every machine.
class Choices {
public:
    explicit Choices(std::string_view name) {
        // Reading letters as unsigned char gives bytes above 127 the same value whether or not
        // plain char is signed.
        for (const unsigned char letter : name) state_ = (state_ ^ letter) * 16777619u;  // FNV-1a
    }
    // Takes the remainder and keeps the quotient for the next choice: a state of 17 asked for 3
    // gives 2 and leaves 5, which asked for 4 gives 1. Count must not be zero.
    int outOf(unsigned count) {
        const unsigned choice = state_ % count;
        state_ /= count;
        return static_cast<int>(choice);
    }

private:
    std::uint32_t state_ = 2166136261u;
};

void paintBody(Canvas& canvas, Choices& choices, Colour scarf) {
    constexpr Point kShoulders{50, 80};
    canvas.stroke({50, 60}, {50, 105}, 5, kInk);
    // Yields -1, 0 or 1; 0 matches neither side, so then both arms hang down.
    const int wavingSide = choices.outOf(3) - 1;
    for (const int side : {-1, 1}) {
        const Point elbow = kShoulders + Point{side * 24.f, side == wavingSide ? 2.f : 12.f};
        const Point hand = elbow + (side == wavingSide ? Point{side * 13.f, -19} : Point{side * 5.f, 16});
        canvas.stroke(kShoulders, elbow, 4, kInk);
        canvas.stroke(elbow, hand, 4, kInk);
    }
    canvas.stroke({42, 72}, {58, 72}, 6.5f, kInk);
    canvas.stroke({42, 72}, {58, 72}, 4.5f, scarf);
}

/// Faces right, as the figure does in the game.
void paintHead(Canvas& canvas, Choices& choices) {
    constexpr Point kHead{50, 42};
    constexpr Point kGazes[] = {{2.5f, 0}, {2, -2}, {2, 2}, {-1, 0}};
    canvas.disc(kHead, 28, kInk);
    const Point gaze = kGazes[choices.outOf(std::size(kGazes))];
    for (const Point eye : {kHead + Point{5, -4}, kHead + Point{19, -4}}) {
        canvas.disc(eye, 7, kWhite);
        canvas.disc(eye + gaze, 3, kInk);
    }
}

}  // namespace

std::string portraitPng(std::string_view name, std::string_view colour) {
    const Colour own = parseColour(colour);
    Canvas canvas(mixed(own, kWhite, 0.45f));
    canvas.disc({50, 50}, 44, mixed(own, kWhite, 0.75f));
    Choices choices(name);
    paintBody(canvas, choices, own);
    paintHead(canvas, choices);
    return canvas.png();
}

}  // namespace pomvale::server

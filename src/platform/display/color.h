#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pomvale {

/// A colour as 0xRRGGBB with an opacity. The default is transparent: nothing is painted in it.
struct Color {
    std::uint32_t rgb = 0;
    float alpha = 0;

    constexpr Color() = default;
    constexpr Color(std::uint32_t rgb, double alpha = 1) : rgb(rgb), alpha(static_cast<float>(alpha)) {}

    /// Reads "#RRGGBB".
    static std::optional<Color> parse(std::string_view text);
    std::string text() const;

    constexpr int red() const { return rgb >> 16 & 0xFF; }
    constexpr int green() const { return rgb >> 8 & 0xFF; }
    constexpr int blue() const { return rgb & 0xFF; }
    constexpr Color withAlpha(double opacity) const { return {rgb, opacity}; }
    /// `share` 0 gives this colour, 1 the other.
    Color mixed(Color other, double share) const;
    constexpr bool operator==(const Color&) const = default;
};

constexpr std::uint32_t RGBToHex(int red, int green, int blue) {
    return static_cast<std::uint32_t>(red << 16 | green << 8 | blue);
}
/// Hue in degrees, saturation and value in percent. A negative hue gives black.
std::uint32_t HSVToHex(double hue, double saturation, double value);

/// A change of colours: each of red, green and blue becomes a weighted sum of the three, plus an offset (0 to 255).
struct ColorMatrix {
    std::array<std::array<float, 4>, 3> rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};

    /// Pulls every colour towards `color`; all the way by default.
    static ColorMatrix tint(Color color, double share = 1);
    static ColorMatrix offset(double red, double green, double blue);
    /// 0 gives grey, 1 changes nothing.
    static ColorMatrix saturation(double amount);
    /// Turns every hue by so many degrees, and keeps the brightness.
    static ColorMatrix hueTurn(double degrees);

    /// The change that applies `inner` first.
    ColorMatrix operator*(const ColorMatrix& inner) const;
    Color map(Color color) const;
    bool operator==(const ColorMatrix&) const = default;
};

/// A soft halo round a node's silhouette, `blur` wide in the node's own units. With `knockout` only the halo is drawn.
struct Glow {
    Color color;
    double blur = 6;
    double strength = 2;
    bool knockout = false;
};

}  // namespace pomvale

/*
 * Converts colours between text, HSV and packed RGB, and builds the matrices that recolour them.
 * The factory functions return plain matrices, `operator*` merges two into one, and `map` applies
 * the result to a colour. Rounding and clamping to 0..255 wait until `channel`, so a matrix may
 * hold values outside that range.
 */
#include "platform/display/color.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "rules/numbers.h"

#include "platform/core/geometry.h"

namespace pomvale {
namespace {

int channel(double value) {
    return std::clamp(toInt(roundHalfUp(value)), 0, 255);
}

}  // namespace

std::optional<Color> Color::parse(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    std::uint32_t value = 0;
    // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, text.data() + 7, value, 16).ptr != text.data() + 7) return std::nullopt;
    return Color(value);
}

std::string Color::text() const {
    return fmt::format("#{:06X}", rgb);
}

Color Color::mixed(Color other, double share) const {
    return ColorMatrix::tint(other, share).map(*this);
}

std::uint32_t HSVToHex(double hue, double saturation, double value) {
    // The negated test sends NaN to black as well.
    if (!(hue >= 0)) return 0;
    const double s = saturation / 100;
    const double v = value / 100;
    const double fraction = hue / 60 - std::floor(hue / 60);
    const double p = v * (1 - s);
    const double q = v * (1 - fraction * s);
    const double t = v * (1 - (1 - fraction) * s);
    const double sectors[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    // Hue 90 at full saturation and value is sector 1 with fraction 0.5, so {q, v, p} is {0.5, 1,
    // 0}. Hue 360 wraps to sector 0.
    const auto& [red, green, blue] = sectors[toInt(hue / 60) % 6];
    return RGBToHex(channel(red * 255), channel(green * 255), channel(blue * 255));
}

ColorMatrix ColorMatrix::tint(Color color, double share) {
    ColorMatrix matrix = offset(color.red() * share, color.green() * share, color.blue() * share);
    // A red of 200 tinted a quarter of the way to 100 becomes 0.75 * 200 + 25 = 175.
    for (int i = 0; i < 3; ++i) matrix.rows[i][i] = static_cast<float>(1 - share);
    return matrix;
}

ColorMatrix ColorMatrix::offset(double red, double green, double blue) {
    ColorMatrix matrix;
    matrix.rows[0][3] = static_cast<float>(red);
    matrix.rows[1][3] = static_cast<float>(green);
    matrix.rows[2][3] = static_cast<float>(blue);
    return matrix;
}

ColorMatrix ColorMatrix::saturation(double amount) {
    constexpr double kLuminance[] = {0.299, 0.587, 0.114};
    ColorMatrix matrix;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Each row sums to 1 whatever the `amount`, so greys stay as they are.
            matrix.rows[row][column] = static_cast<float>(kLuminance[column] * (1 - amount) + (row == column) * amount);
        }
    }
    return matrix;
}

ColorMatrix ColorMatrix::hueTurn(double degrees) {
    // Each row here sums to 0, so a turn leaves greys alone. At 0 degrees the sine drops this
    // table and `saturation(1)` is the identity.
    constexpr double kQuarterTurn[3][3] = {{-0.299, -0.587, 0.886}, {0.288, 0.185, -0.473}, {-0.701, 0.587, 0.114}};
    ColorMatrix matrix = saturation(std::cos(toRadians(degrees)));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            matrix.rows[row][column] += static_cast<float>(kQuarterTurn[row][column] * std::sin(toRadians(degrees)));
        }
    }
    return matrix;
}

ColorMatrix ColorMatrix::operator*(const ColorMatrix& inner) const {
    ColorMatrix product;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // The inner offset passes through the outer weights, while the outer offset is added
            // once, unweighted.
            float sum = column == 3 ? rows[row][3] : 0;
            for (int k = 0; k < 3; ++k) sum += rows[row][k] * inner.rows[k][column];
            product.rows[row][column] = sum;
        }
    }
    return product;
}

Color ColorMatrix::map(Color color) const {
    const auto weigh = [color](const std::array<float, 4>& row) {
        return channel(row[0] * color.red() + row[1] * color.green() + row[2] * color.blue() + row[3]);
    };
    return {RGBToHex(weigh(rows[0]), weigh(rows[1]), weigh(rows[2])), color.alpha};
}

}  // namespace pomvale

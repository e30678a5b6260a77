#pragma once

#include <optional>

#include "catalog/name_colours.h"
#include "ui/theme.h"

namespace pomvale::shell {

/// How bright a colour must be to be read on a night panel, as 0.3 R + 0.59 G + 0.11 B.
inline constexpr double kLeastNightBrightness = 145;

inline double brightnessOf(Color color) {
    return 0.3 * color.red() + 0.59 * color.green() + 0.11 * color.blue();
}

/// A name's colour, paled as far as a chat on a night panel needs to read it.
inline Color paledForNight(Color color) {
    constexpr double kWhiteBrightness = 255;
    const double brightness = brightnessOf(color);
    if (brightness >= kLeastNightBrightness) return color;
    return color.mixed(theme::kWhite, (kLeastNightBrightness - brightness) / (kWhiteBrightness - brightness));
}

/// What a name in a colour too dark for a night panel stands on, so that the colour stays as it is.
inline std::optional<Color> plateForNight(Color color) {
    if (brightnessOf(color) >= kLeastNightBrightness) return std::nullopt;
    return theme::kNamePlate;
}

/// The colour of a player's name in a chat: the skin's, paled as far as the night colour needs. A skin without one gets
/// the chat's own.
inline Color nameColorOf(std::string_view skin) {
    return paledForNight(Color::parse(catalog::colorHexStrings(skin).value_or("")).value_or(theme::kChat.color));
}

}  // namespace pomvale::shell

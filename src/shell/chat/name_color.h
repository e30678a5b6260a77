#pragma once

#include "catalog/name_colours.h"
#include "ui/theme.h"

namespace pomvale::shell {

/// A name's colour, paled as far as a chat on a night panel needs to read it.
inline Color paledForNight(Color color) {
    constexpr double kLeastBrightness = 145, kWhiteBrightness = 255;
    const double brightness = 0.3 * color.red() + 0.59 * color.green() + 0.11 * color.blue();
    if (brightness >= kLeastBrightness) return color;
    return color.mixed(theme::kWhite, (kLeastBrightness - brightness) / (kWhiteBrightness - brightness));
}

/// The colour of a player's name in a chat: the skin's, paled as far as the night colour needs. A skin without one gets
/// the chat's own.
inline Color nameColorOf(std::string_view skin) {
    return paledForNight(Color::parse(catalog::colorHexStrings(skin).value_or("")).value_or(theme::kChat.color));
}

}  // namespace pomvale::shell

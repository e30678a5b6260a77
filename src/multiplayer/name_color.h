#pragma once

#include "catalog/name_colours.h"
#include "ui/theme.h"

namespace pomvale::multiplayer {

/// The colour of a player's name in a chat. A skin without one gets the chat's own.
inline Color nameColorOf(std::string_view skin) {
    return Color::parse(catalog::colorHexStrings(skin).value_or("")).value_or(theme::kChat.color);
}

}  // namespace pomvale::multiplayer

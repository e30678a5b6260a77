#pragma once

#include <optional>
#include <span>
#include <string_view>

// The colours in which chats and lists show a player's name, by skin, as "#RRGGBB".
namespace pomvale::catalog {

/// Nothing for a skin without a colour of its own.
std::optional<std::string_view> colorHexStrings(std::string_view skin);
/// The skin's colour, or that of "red".
std::string_view nameColourOrRed(std::string_view skin);
/// One colour a letter, the last serving for all further letters. Empty for a skin whose names have one colour.
std::span<const std::string_view> colorizes(std::string_view skin);

}  // namespace pomvale::catalog

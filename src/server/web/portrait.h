#pragma once

#include <string>
#include <string_view>

namespace pomvale::server {

/// A player's profile picture, 100 x 100: a stick figure's head and shoulders before their colour ("#RRGGBB"). The name
/// picks pose and gaze, so that players of one colour can be told apart.
std::string portraitPng(std::string_view name, std::string_view colour);

}  // namespace pomvale::server

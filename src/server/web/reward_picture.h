#pragma once

#include <string>
#include <string_view>

namespace pomvale::server {

/// The picture of what a lottery pot pays, 240 x 160: the dog cage for "aw", a wrapped prize in the pot's colour for
/// the others, with a star on those drawn each month.
std::string rewardPictureJpeg(std::string_view pot);

}  // namespace pomvale::server

#pragma once

#include <string>

namespace pomvale::server {

/// How many pictures the market room's screens can show, numbered from 1.
inline constexpr int kScreenPictureCount = 4;

/// The market screens' picture number `id` (1 to kScreenPictureCount), 200 x 120 PNG: a sky in the picture's own
/// colour over a row of hills, with one sun for each number so that players can tell the pictures apart.
std::string screenPicturePng(int id);

}  // namespace pomvale::server

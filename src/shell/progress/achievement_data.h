#pragma once

#include <span>
#include <string_view>

#include "catalog/awards.h"

namespace pomvale::shell {

/// A one-time award and what it pays.
using Achievement = catalog::Award;

/// How many awards there are.
inline constexpr int a_all_num = 44;

std::span<const Achievement> achievement_data();
/// Null for an unknown id.
const Achievement* findAchievement(std::string_view id);

}  // namespace pomvale::shell

#pragma once

#include "ui/theme.h"

// The text styles of a run. What lies over the world is outlined, so that it reads on every background.
namespace pomvale::run::lettering {

inline constexpr TextStyle kCheer{15, theme::kPaper, Align::Centre, true, theme::kInk, 2};
inline constexpr TextStyle kBanner{44, theme::kPaper, Align::Centre, true, theme::kInk, 4};
inline constexpr TextStyle kScore{30, theme::kPaper, Align::Centre, true, theme::kInk, 3};
inline constexpr TextStyle kXpGain = kCheer.sized(18).colored(theme::kCoin);
/// These two stand on paper.
inline constexpr TextStyle kCount{14, theme::kInk, Align::Right};
inline constexpr TextStyle kCaption{10, theme::kInk};

}  // namespace pomvale::run::lettering

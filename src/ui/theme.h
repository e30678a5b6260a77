#pragma once

#include "platform/display/drawing.h"
#include "platform/text/text_style.h"

/// The game's colours, lettering and line weights. A window takes them from here and defines none of its own.
namespace pomvale::theme {

inline constexpr Color kInk{0x22223B};
inline constexpr Color kNight{0x2E3157};
inline constexpr Color kNightDeep{0x1E2040};
inline constexpr Color kPaper{0xFFF8EA};
inline constexpr Color kPaperShade{0xE9DDC1};
inline constexpr Color kWhite{0xFFFFFF};
inline constexpr Color kAction{0xFF9A00};
inline constexpr Color kSecond{0x1FB5A8};
inline constexpr Color kDanger{0xE8483F};
inline constexpr Color kCoin{0xFFCB2E};
inline constexpr Color kSilver{0xD3DAE6};
inline constexpr Color kBronze{0xE0A06A};
/// The coins that the winner of a wager takes.
inline constexpr Color kPot{0x00FF00};
inline constexpr Color kGrass{0x6CC24A};
/// Lettering of lesser importance.
inline constexpr Color kMuted{0x6B6B8D};
/// Lettering and background of what is owned, done or won.
inline constexpr Color kGood{0x3B8A26};
inline constexpr Color kGoodTint{0xE3F5D8};
/// Behind an item's picture.
inline constexpr Color kCell{0xDDEFF8};
inline constexpr Color kSelection{0x8FD3F4, 0.7};
/// Laid over a screen that a window holds back.
inline constexpr Color kCover{0x22223B, 0.45};

inline constexpr double kOutline = 2;
inline constexpr double kThinOutline = 1.5;
inline constexpr double kRadius = 12;
inline constexpr double kSmallRadius = 8;
inline constexpr double kDimmedAlpha = 0.5;

inline constexpr Paint kPanel{kPaper, kInk, 2.5};
inline constexpr Paint kCard{kWhite, kInk, kThinOutline};
inline constexpr Paint kGoodCard{kGoodTint, kInk, kThinOutline};
inline constexpr Paint kCellCard{kCell, kInk, kThinOutline};
inline constexpr Paint kNightPanel{kNight, kInk, kOutline};

// Dark lettering, for paper.
inline constexpr TextStyle kHeading{.size = 16, .color = kInk};
inline constexpr TextStyle kBody{.size = 12.5, .color = kInk};
inline constexpr TextStyle kSmall{.size = 10.5, .color = kInk};
inline constexpr TextStyle kCaption{.size = 10, .color = kMuted};
// White lettering with an outline, readable on anything.
inline constexpr TextStyle kBanner{.size = 34, .color = kWhite, .outline = kInk, .outlineWidth = 3};
inline constexpr TextStyle kTitle{.size = 21, .color = kWhite, .outline = kInk, .outlineWidth = 2};
inline constexpr TextStyle kLabel{.size = 14, .color = kWhite, .outline = kInk, .outlineWidth = 1.6};
inline constexpr TextStyle kSmallLabel{.size = 10.5, .color = kWhite, .outline = kInk, .outlineWidth = 1.3};
inline constexpr TextStyle kCountdown{.size = 84, .color = kWhite, .outline = kInk, .outlineWidth = 5};
/// XP or coins just won.
inline constexpr TextStyle kGain{.size = 18, .color = kCoin, .outline = kInk, .outlineWidth = 1.8};
/// For the night colour.
inline constexpr TextStyle kChat{.size = 11.5, .color = kWhite, .align = Align::Left};

}  // namespace pomvale::theme

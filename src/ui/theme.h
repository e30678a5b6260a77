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
/// Behind a name whose colour is too dark for the night colour.
inline constexpr Color kNamePlate{0xF4EEDF};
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

/// The stick figure's own ink, a shade darker than the outlines.
inline constexpr Color kFigure{0x15151F};
inline constexpr Color kGoodShade{0x4E9A33};
inline constexpr Color kDangerShade{0xB92F2A};
inline constexpr Color kDeepSoil{0x9B5E33};
inline constexpr Color kSkyBlue{0x4FB8F0};
inline constexpr Color kWater{0x4FA8E8};
inline constexpr Color kLilac{0xA06BFF};
inline constexpr Color kPlum{0x7B5CD6};
inline constexpr Color kCornflower{0x3F7FE8};
inline constexpr Color kDusk{0x7A86C2};
/// The tints of the days of a week of visits, from the first.
inline constexpr Color kDayTints[] = {Color{0xFFCB2E}, Color{0xD9D63A}, Color{0xA6CF45}, Color{0x6CC24A},
                                      Color{0x3DBE7E}, Color{0x22B9A6}, Color{0x29AEE0}};
/// Dark lettering on a light card: the stats card's figures, a room's count.
inline constexpr Color kCardLettering{0x333333};
inline constexpr Color kHardcoreLettering{0x888888};
/// A room's count once it is full.
inline constexpr Color kFull{0xFF0000};
/// A level that nobody has rated.
inline constexpr Color kUnrated{0xA1A1A1};
inline constexpr Color kTrustedName{0xC1FFB8};
/// The football's best distance, standing and just beaten.
inline constexpr Color kBestStanding{0x830000};
inline constexpr Color kBestBeaten{0x00E200};
/// The runner's glow while nothing can hurt it.
inline constexpr Color kInvincible{0x00FFFF};
/// Behind a bet or a bid that cannot be made.
inline constexpr Color kRefusedTint{0xF9D3CF};
/// A losing reel that is not lit.
inline constexpr Color kDimDanger{0x8E2A25};
/// The screen of a bank machine.
inline constexpr Color kBankScreen{0x0E3B4A};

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

// The sizes that particular places take, each from one of the styles above.
/// The heading of a part of a window: a section, a card's name, a status.
inline constexpr TextStyle kSubheading = kHeading.sized(14);
inline constexpr TextStyle kItemHeading = kHeading.sized(14.5);
/// A figure or name on a card.
inline constexpr TextStyle kCardHeading = kHeading.sized(15);
inline constexpr TextStyle kPanelHeading = kHeading.sized(17);
/// The number on a results tile.
inline constexpr TextStyle kTileFigure = kHeading.sized(19);
/// A count that a window is about, such as tickets.
inline constexpr TextStyle kCountHeading = kHeading.sized(20);
inline constexpr TextStyle kGreeting = kHeading.sized(21);
inline constexpr TextStyle kLargeHeading = kHeading.sized(26);
/// A row of a list, or a figure in one.
inline constexpr TextStyle kRowText = kBody.sized(11.5);
inline constexpr TextStyle kStatText = kBody.sized(12);
inline constexpr TextStyle kPriceText = kBody.sized(13.5);
/// A message that a window exists to say.
inline constexpr TextStyle kMessage = kBody.sized(14);
/// The smallest lettering there is.
inline constexpr TextStyle kTinyCaption = kSmall.sized(kSmallestText);
inline constexpr TextStyle kSmallCaption = kSmall.sized(9.5);
inline constexpr TextStyle kFinePrint = kCaption.sized(9);
inline constexpr TextStyle kSectionCaption = kCaption.sized(11);
/// A white caption under a round link button.
inline constexpr TextStyle kLinkLabel = kSmallLabel.sized(9.5);
inline constexpr TextStyle kLightRowText = kSmallLabel.sized(11.5);
/// A player's name on a coloured plate.
inline constexpr TextStyle kNameLabel = kSmallLabel.sized(12);
inline constexpr TextStyle kTagLabel = kLabel.sized(13);
/// Outlined lettering as large as the body text.
inline constexpr TextStyle kBodyLabel = kLabel.sized(kBody.size);
inline constexpr TextStyle kShowcaseLabel = kLabel.sized(16);
inline constexpr TextStyle kSnapshotLabel = kLabel.sized(17);
inline constexpr TextStyle kWindowTitle = kTitle.sized(19);
inline constexpr TextStyle kDayNumber = kTitle.sized(24);
inline constexpr TextStyle kBadgeWord = kTitle.sized(26);
inline constexpr TextStyle kBadgeGain = kGain.sized(24);
/// A match's pot beside the winner's name.
inline constexpr TextStyle kPotGain = kGain.sized(16).colored(kPot);
inline constexpr TextStyle kOverlayBanner = kBanner.sized(25);
inline constexpr TextStyle kResultBanner = kBanner.sized(28);
inline constexpr TextStyle kSplashBanner = kBanner.sized(30);
/// The score at the top of a run's results.
inline constexpr TextStyle kScoreBanner = kBanner.sized(42).colored(kAction);
inline constexpr TextStyle kChatSmall = kChat.sized(10);
inline constexpr TextStyle kChatCompact = kChat.sized(10.5);
inline constexpr TextStyle kNews = kChat.sized(12.5);
/// What the pointer rests on in the market room.
inline constexpr TextStyle kTooltip = kSmall.sized(11);
/// The name under each figure in the market room.
inline constexpr TextStyle kFigureName = kSmallLabel.sized(8.5);
// The market room's machines and boards.
inline constexpr TextStyle kTinyPrint = kSmall.sized(8);
inline constexpr TextStyle kNumberLabel = kLabel.sized(11);
/// What a machine's screen says.
inline constexpr TextStyle kScreenSmallLabel = kLabel.sized(12);
inline constexpr TextStyle kMachineText = kBody.sized(13);
inline constexpr TextStyle kScreenLabel = kLabel.sized(14);
inline constexpr TextStyle kMachineHeading = kLabel.sized(15);
inline constexpr TextStyle kMachineTitle = kTitle.sized(18);
inline constexpr TextStyle kAmountTitle = kTitle.sized(22);
inline constexpr TextStyle kPinDigits = kTitle.sized(30);

}  // namespace pomvale::theme

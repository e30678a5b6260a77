/*
 * Turns item ids, skins and levels into pictures that fit a given box. Ids are looked up through
 * itemArt, with an unknown picture or the default skin to fall back on. Levels first become a
 * badge number, which then picks the art, so that a badge can also be set by number alone.
 */
#include "figure/item_picture.h"

#include <fmt/core.h>

#include "catalog/wardrobe.h"
#include "figure/look.h"
#include "ui/theme.h"

namespace pomvale::figure {
namespace {

constexpr TextStyle kAmountStyle = theme::kSmallLabel.right();
constexpr long kBadgesPerPrestige = 15;
constexpr long kLastBadge = 90;

long badgeNumberOf(int level, int prestige) {
    // Two levels share a badge and each prestige adds 15: level 5 at prestige 2 gives 3 + 30 = 33.
    // The lower bound of 1 covers levels of 0 and below.
    return std::max((level + 1L) / 2, 1L) + kBadgesPerPrestige * prestige;
}
constexpr double kCardMount = 5;

/// The item "vip" has the picture of its skin; as a perk it is a pass.
Art perkArt(std::string_view item) {
    return item == "vip" ? "items/other/vippass"_art : itemArt(item);
}

}  // namespace

outfit_disp::outfit_disp(Place place, double size, std::string id)
    : Node(std::move(place)),
      box_(Rect::centred({size, size})),
      item_name_(std::move(id)),
      amount_txt(at("amount_txt", box_.right(), box_.bottom() - kAmountStyle.size / 2), kAmountStyle) {
    hitArea = box_;
}

void outfit_disp::setItem(std::string id) {
    item_name_ = std::move(id);
}

void outfit_disp::setAmount(int amount) {
    amount_ = amount;
    amount_txt.setText(amount > 1 ? std::to_string(amount) : "");
}

void outfit_disp::paint(Canvas& canvas) const {
    Art art = itemArt(item_name_);
    if (!art) art = "items/unknown"_art;
    canvas.draw(art, Transform::fitting(art.bounds(), box_));
    if (catalog::kindOf(item_name_) == catalog::ItemKind::Skin)
        canvas.draw(Drawing().roundRect(box_, 2, {{}, theme::kInk}));
}

SkinBackground::SkinBackground(Place place, Rect area) : Node(std::move(place)), area_(area) {
    clip = area;
    setSkin(catalog::kDefaultSkin);
}

void SkinBackground::setSkin(std::string_view skin) {
    tile_ = itemArt(catalog::kindOf(skin) == catalog::ItemKind::Skin ? skin : catalog::kDefaultSkin);
}

void SkinBackground::paint(Canvas& canvas) const {
    const Rect tile = tile_.bounds();
    // An empty tile would never move the loops below on.
    if (tile.empty()) return;
    // Tiles are laid from the top left and may run past the right and bottom edges, where clip
    // cuts them off.
    for (double top = area_.y; top < area_.bottom(); top += tile.height)
        for (double left = area_.x; left < area_.right(); left += tile.width)
            canvas.draw(tile_, Transform::moving({left, top}));
}

// The pattern's inset is one unit less than the mount's width, 4 against 5, so that no gap shows
// between them.
SkinCard::SkinCard(Place place, Size size)
    : Node(std::move(place)), pattern_(at(""), Rect::centred(size).grown(-kCardMount + 1)), frame_(at("")) {
    blocksPointer = true;
    // The pattern has square corners, which a paper mount covers.
    const Rect box = Rect::centred(size);
    frame_.drawing
        .roundRect(box.grown(-kCardMount / 2), theme::kRadius - kCardMount / 2, {{}, theme::kPaper, kCardMount})
        .roundRect(box, theme::kRadius, {{}, theme::kInk, theme::kPanel.width});
}

PerkIcon::PerkIcon(Place place, double size, const catalog::Perk& perk)
    : Picture(std::move(place), perkArt(perk.item), {size, size}), puid(perk.puid) {}

Art levelBadge(int level, int prestige) {
    return badgeNumbered(badgeNumberOf(level, prestige));
}

Art badgeNumbered(long number) {
    const Art badge = Art::find(fmt::format("badges/level_{}", number));
    return badge ? badge : "badges/level_1"_art;
}

void LevelBadge::setLevel(int level, int prestige) {
    setNumber(badgeNumberOf(level, prestige));
}

void LevelBadge::setNumber(long number) {
    // Anything outside 1 to 90 becomes 1 before the cast to int, so a huge number cannot be cut
    // down to a wrong badge.
    number_ = number >= 1 && number <= kLastBadge ? static_cast<int>(number) : 1;
    art = badgeNumbered(number_);
}

}  // namespace pomvale::figure

#pragma once

#include "catalog/wardrobe.h"
#include "platform/display/picture.h"
#include "platform/text/text.h"

namespace pomvale::figure {

/// Any item, centred in a square, with a count when it stands for several copies. An unknown id shows the fallback.
class outfit_disp : public Node {
public:
    outfit_disp(Place place, double size, std::string id = "");

    void setItem(std::string id);
    void setAmount(int amount);
    const std::string& item_name() const { return item_name_; }
    int amount() const { return amount_; }

    void paint(Canvas& canvas) const override;

private:
    Rect box_;
    std::string item_name_;
    int amount_ = 1;
    Text amount_txt;
};

/// The icon of a power-up or a pass, centred in a square.
class PerkIcon : public Picture {
public:
    PerkIcon(Place place, double size, const catalog::Perk& perk);

    /// The perk's page in the outfit editor's info panel.
    const int puid;
};

/// A skin's pattern over an area of any size, for cards and rows. An unknown skin shows the default one.
class SkinBackground : public Node {
public:
    SkinBackground(Place place, Rect area);

    void setSkin(std::string_view skin);
    void paint(Canvas& canvas) const override;

private:
    Rect area_;
    Art tile_;
};

/// A rounded card in a skin's pattern, centred on its position. It keeps the pointer from what lies beneath.
class SkinCard : public Node {
public:
    SkinCard(Place place, Size size);

    void setSkin(std::string_view skin) { pattern_.setSkin(skin); }

private:
    SkinBackground pattern_;
    Shape frame_;
};

/// The badge of a level; a badge that does not exist gives the first.
Art levelBadge(int level, int prestige);
/// The same by a badge's own number, from 1 to 90.
Art badgeNumbered(long number);

/// A player's level badge, centred in a square.
class LevelBadge : public Picture {
public:
    LevelBadge(Place place, double size) : Picture(std::move(place), levelBadge(1, 0), {size, size}) {}

    void setLevel(int level, int prestige);
    /// Shows a badge by its own number, which is also its frame.
    void setNumber(long number);

    int currentFrame() const override { return number_; }

private:
    int number_ = 1;
};

}  // namespace pomvale::figure

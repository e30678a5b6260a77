#pragma once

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

/// The badge of a level; a badge that does not exist gives the first.
Art levelBadge(int level, int prestige);

}  // namespace pomvale::figure

/*
 * Builds a row of clickable toggles, one for each filter category, over a single map of on and off
 * flags. A click flips one flag and hands the whole map to the callback; the toggles read the same
 * map when painted, so nothing has to be passed on to them. Once the caller has set the map,
 * clicks do nothing.
 */
#include "figure/category_selector.h"

#include "ui/theme.h"

namespace pomvale::figure {
namespace {

constexpr Rect kToggleBox = Rect::centred({28, 28});
constexpr double kPitch = 32;
constexpr double kOffAlpha = 0.55;

}  // namespace

class catselector_1074::Toggle : public Node {
public:
    Toggle(Place place, const catalog::EnabledCats& cats)
        : Node(std::move(place)), cats_(cats), emblem_(Art::named("categories/" + name())) {
        cursor = Cursor::Hand;
    }

    int currentFrame() const override { return on() ? 2 : 1; }
    void paint(Canvas& canvas) const override {
        canvas.draw(Drawing().roundRect(kToggleBox, 7, {on() ? theme::kCoin : theme::kPaper, theme::kInk}));
        canvas.draw(emblem_, Transform::fitting(emblem_.bounds(), kToggleBox.grown(-3)), on() ? 1 : kOffAlpha);
    }

private:
    // A category missing from the map counts as off.
    bool on() const { return cats_.contains(name()) && cats_.at(name()); }

    const catalog::EnabledCats& cats_;
    Art emblem_;
};

catselector_1074::catselector_1074(Place place, Update itemcatsUpdate) : Node(std::move(place)) {
    // With six categories this is -32 * 5 / 2 = -80, so the toggles stand from -80 to 80.
    double left = -kPitch * (catalog::kFilterCategories.size() - 1) / 2;
    for (std::string_view key : catalog::kFilterCategories) {
        const std::string cat(key);
        enabledCats_[cat] = false;
        add<Toggle>(cat, {left, 0}, enabledCats_).onClick([this, cat, itemcatsUpdate] {
            if (filterDisabled) return;
            enabledCats_[cat] = !enabledCats_[cat];
            itemcatsUpdate(enabledCats_);
        });
        left += kPitch;
    }
}

void catselector_1074::setEnabledCats(catalog::EnabledCats cats) {
    enabledCats_ = std::move(cats);
    filterDisabled = true;
}

}  // namespace pomvale::figure

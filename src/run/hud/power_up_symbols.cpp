/*
 * Draws the power-up badges and packs the shown ones into a row that grows leftwards from a fixed
 * corner point. Nothing shows until the first update.
 */
#include "run/hud/power_up_symbols.h"

#include "ui/theme.h"

namespace pomvale::run {
namespace {

constexpr Point kFirstBadge{572, 27};
constexpr double kBadgePitch = 38;
constexpr double kKeyY = 22;

Drawing badge(std::size_t keyLength) {
    // The cap grows with the key's name: "M" makes it 15 wide, and "Space" 35.
    const Size cap{10 + 5.0 * keyLength, 14};
    return Drawing()
        .circle({}, 16, {theme::kPaper, theme::kInk})
        .roundRect(Rect::centred(cap, {0, kKeyY}), 4, {theme::kNight, theme::kInk, 1});
}

}  // namespace

PowerUpSymbol::PowerUpSymbol(Place place, Art icon, const std::string& key)
    : Node(std::move(place)),
      badge_(at("badge"), badge(key.size())),
      icon_(at("icon"), std::move(icon), {28, 28}),
      key_(at("key", 0, kKeyY), theme::kSmall.colored(theme::kPaper), key) {
    visible = false;
}

void PowerUpSymbols::update(const sim::PowerUps& armed, bool ninj_av) {
    Point next = kFirstBadge;
    const auto place = [&](PowerUpSymbol& symbol, bool shown) {
        symbol.visible = shown;
        symbol.moveTo(next);
        if (shown) next.x -= kBadgePitch;
    };
    // The order of these calls is the order from the right. With just ninj_sym and invi_sym shown,
    // they stand at x 572 and 534.
    place(ninj_sym, ninj_av);
    place(sw_sym, armed.sw_av);
    place(invi_sym, armed.invi_av);
    place(pb_sym, armed.pb_av);
    place(sp_sym, armed.sp_av);
}

}  // namespace pomvale::run

#pragma once

#include "platform/display/picture.h"
#include "platform/text/text.h"
#include "rules/sim/solo/power_ups.h"

namespace pomvale::run {

/// A badge for something that the player can fire, with its key beneath.
class PowerUpSymbol : public Node {
public:
    PowerUpSymbol(Place place, Art icon, const std::string& key);

private:
    Shape badge_;
    Picture icon_;
    Text key_;
};

/// The row of badges in the top right corner of a solo run or a race.
class PowerUpSymbols {
public:
    explicit PowerUpSymbols(Node& screen) : screen_(screen) {}

    /// Shows exactly those that are armed, closed up to the right.
    void update(const sim::PowerUps& armed, bool ninj_av);

private:
    Node& screen_;
    PowerUpSymbol ninj_sym{screen_.at("ninj_sym"), "items/other/ninjakick"_art, "Space"};
    PowerUpSymbol sw_sym{screen_.at("sw_sym"), "items/other/shockwave"_art, "M"};
    PowerUpSymbol invi_sym{screen_.at("invi_sym"), "items/other/invincible"_art, "N"};
    PowerUpSymbol pb_sym{screen_.at("pb_sym"), "items/other/powerboost"_art, "B"};
    PowerUpSymbol sp_sym{screen_.at("sp_sym"), "items/other/skipboost"_art, "V"};
};

}  // namespace pomvale::run

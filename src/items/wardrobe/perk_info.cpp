/*
 * Fills, places and fades one shared panel that tells what the perk under the pointer does. Each
 * badge given to explain() gets its own pair of handlers: entering writes that perk's texts and
 * slides the panel in, leaving fades it out again.
 */
#include "items/wardrobe/perk_info.h"

namespace pomvale::items {
namespace {

/// By `puid`, from 1.
constexpr std::pair<const char*, const char*> kPages[] = {
    {"Powerboost", "Press B to fly a long way. Once in each run."},
    {"Invincible", "Press N to pass through everything for a second. Once in each run."},
    {"Shockwave", "Press M to clear all that is around you. Once in each run."},
    {"Ninja Kick", "Press Space in a jump to kick your way through a box."},
    {"Trading Pass", "Trade as often as you like, also in the Plus sectors."},
    {"Skip Boost", "Press V to dash ahead and smash all in your way. Once in each run."},
    {"VIP Pass", "The mark of a very important runner. It comes with its own skin."},
};

constexpr double kLeftmost = -160;
constexpr double kHiddenY = 100;
constexpr double kShownY = 110;

}  // namespace

PerkInfo::PerkInfo(Place place) : Node(std::move(place)) {
    visible = pointerEnabled = false;
}

void PerkInfo::explain(figure::PerkIcon& badge) {
    badge.onOver([this, &badge, puid = badge.puid] {
        puid_ = puid;
        // The number indexes kPages unchecked, so it must be 1 to 7; 3 reads entry 2, Shockwave.
        name_txt.setText(kPages[puid - 1].first);
        desc_txt.setText(kPages[puid - 1].second);
        visible = true;
        alpha = 0;
        // Follows the badge sideways but stops at the left limit: a badge at x -200 gets the panel
        // at -160.
        moveTo({std::max(kLeftmost, badge.x), kHiddenY});
        tween({{alpha, 1}, {y, kShownY}}, 400ms);
    });
    badge.onOut([this] { tween({{alpha, 0}, {y, kHiddenY}}, 300ms); });
}

}  // namespace pomvale::items

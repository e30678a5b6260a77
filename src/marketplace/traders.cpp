/*
 * Turns a marketplace member's record into a player-list row, leaving out the offer, the pet's
 * name and fb_pic.
 */
#include "marketplace/traders.h"

#include "shell/players/player_row.h"

namespace pomvale::marketplace {

shell::ListedPlayer rowOf(const TraderRecord& trader) {
    // Designated initializers must keep the order in which ListedPlayer declares its fields.
    return {.fb_name = trader.fb_name,
            .skin = trader.skin,
            .level = trader.level,
            .mp_permissions = trader.mp_permissions,
            .mp_id = trader.mp_id,
            .outfit = trader.outfit,
            .prestige = trader.prestige,
            .fb_uid = trader.fb_uid};
}

}  // namespace pomvale::marketplace

/*
 * Checks how one row picks its badge and how the list scrolls and keeps its rows, with both
 * widgets opened straight on a started game's root, so no log-in or room is needed.
 */
#include "shell/players/player_list.h"

#include "play/playground.h"

namespace pomvale::test {
namespace {

using PlayerList = Playground;

TEST_F(PlayerList, ARowsBadgeFollowsSkinThenRoleThenLevel) {
    Seat& seat = start();
    auto& row = seat.root().open<shell::listplayer_mc>("row");
    // A skin outranks a role: trustedskin2 with mp_permissions 1 still gives trusted. A prestige
    // of two billion must end at level_1.
    const std::pair<shell::ListedPlayer, const char*> cases[] = {
        {{.level = 7, .prestige = 2}, "level_34"},
        {{.level = 8}, "level_4"},
        {{.level = 8, .prestige = 2'000'000'000}, "level_1"},
        {{.level = 8, .mp_permissions = 4}, "level_1"},
        {{.mp_permissions = 11}, "vip"},
        {{.skin = "trustedskin2", .mp_permissions = 1}, "trusted"},
        {{.skin = "helperskin"}, "helper"},
    };
    for (const auto& [player, badge] : cases) {
        row.setup(player);
        EXPECT_EQ(dynamic_cast<Picture&>(seat.get("row.level_disp")).art, Art::named(std::string("badges/") + badge));
    }
}

TEST_F(PlayerList, ScrollsTowardsThePointerOnlyWhileItsRowsDoNotFit) {
    Seat& seat = start();
    auto& list = seat.root().open<shell::players_disp_992>("list", Size{180, 101});
    const Node& rows = seat.get("list.scroll_cont.pcont");
    seat.hover({300, 440});
    for (int id = 1; id <= 6; ++id) list.addPlayer({.mp_id = id, .fb_uid = "simplex"});
    list.addPlayer({.mp_id = 7});
    seat.frames(1);
    // One frame moves the rows by 8, and twenty more stop at 48 instead of reaching 168, so the
    // scroll is clamped.
    EXPECT_EQ(rows.y, -8);
    seat.frames(20);
    EXPECT_EQ(rows.y, -48);

    list.setReady(6, true);
    // Id 99 was never added, so removing it must change nothing.
    for (const int id : {1, 2, 99}) list.removePlayer(id);
    seat.frames(5);
    EXPECT_EQ(rows.y, 0);
    EXPECT_TRUE(seat.shows("list.scroll_cont.pcont.player6.rdy_to_play"));
}

}  // namespace
}  // namespace pomvale::test

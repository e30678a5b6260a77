/*
 * Fills a small card with another player's level, record, picture and skin. Both setup overloads
 * end in fill(), which sets every part of the card, so one card can show player after player. A
 * friend's stored record is first copied into a LobbyCard without a fb_uid, which hides the
 * profile button; a lobby member's card also watches the pointer and removes itself.
 */
#include "shell/social/player_card.h"

#include <fmt/core.h>

#include "shell/game_root.h"

namespace pomvale::shell {
namespace {

constexpr double kHoverReach = 350;
/// The lettering stands on these, so that it reads on every skin.
constexpr Paint kPlate{.fill = theme::kPaper.withAlpha(0.9)};

}  // namespace

// The caption joins the parent, not the counter, 16 units higher: a counter at y 28 has its
// caption at 12. The position is read from the node because `place` has already been moved from.
playerstats_mc::Counter::Counter(Place place, std::string caption)
    : Text(std::move(place), theme::kCardHeading, "", {.width = 62}) {
    parent()->add<Text>("", {x, y - 16}, theme::kCaption, std::move(caption));
}

playerstats_mc::playerstats_mc(Place place, GameRoot& root)
    : Node(std::move(place)),
      root_(root),
      plates_(at(""), Drawing()
                          .roundRect({-77, -62, 172, 52}, theme::kSmallRadius, kPlate)
                          .roundRect({-134, 1, 268, 61}, theme::kSmallRadius, kPlate)),
      profile_pic(at("profile_pic", -108, -36), root.client.http) {
    stick.setScale(0.36);
    stick.visible = false;
}

void playerstats_mc::setup(const Stats& friendRow) {
    fill({.fb_name = friendRow.fbname,
          .profile_pic = profileAddress(root_, friendRow.fbname),
          .xp = friendRow.xp,
          .level = friendRow.level,
          .prestige = friendRow.prestige,
          .highscore = friendRow.run.highscore,
          .rounds = friendRow.run.rounds,
          .mp_won = friendRow.multiplayer.mp_won,
          .mp_lost = friendRow.multiplayer.mp_lost,
          .skin = friendRow.skin,
          .outfit = friendRow.outfit,
          .a_num = static_cast<int>(friendRow.achievements.size())});
}

void playerstats_mc::setup(const LobbyCard& member) {
    fill(member);
    hoverWatch_.cancel();
    // The distance is taken from the card's own centre. Cancelling the old watch first leaves one
    // running when setup is called again.
    hoverWatch_ = eachFrame([this] {
        if (getDist(0, 0, pointer().x, pointer().y) > kHoverReach) remove();
    });
}

void playerstats_mc::fill(const LobbyCard& player) {
    name_txt.setText(player.fb_name);
    xp_txt.setNumber(player.xp);
    // Level 12 with prestige 3 reads "Level 12 (3)"; with prestige 0 it reads "Level 12".
    level_txt.setText(player.prestige ? fmt::format("Level {} ({})", player.level, player.prestige)
                                      : fmt::format("Level {}", player.level));
    level_disp.setLevel(player.level, player.prestige);
    highscore_txt.setNumber(player.highscore);
    rounds_txt.setNumber(player.rounds);
    rounds_won_txt.setNumber(player.mp_won);
    rounds_lost_txt.setNumber(player.mp_lost);
    a_txt.setText(player.a_num ? fmt::format("{}/{} Achievements unlocked.", player.a_num, a_all_num)
                               : "No achievements yet.");

    // A late picture of the player shown before must not land on this one's card.
    profile_pic.restart();
    profile_pic.load(player.profile_pic);
    bg.setSkin(player.skin);
    stick.visible = player.skin == "pomvale";
    stick.setOutfit(player.outfit, root_.random);
    fbbtn.visible = !player.fb_uid.empty();
    fbbtn.linkTo(profilePageOf(root_, player.fb_uid));
}

}  // namespace pomvale::shell

/*
 * Switches a place between free and taken: init fills the card from a member's data and shows it,
 * clear brings back the empty look. A card can be filled again without a clear, as init sets the
 * member's details anew.
 */
#include "multiplayer/private_room/player_card.h"

#include "rules/numbers.h"
#include "shell/account/stats.h"
#include "shell/progress/achievement_data.h"

namespace pomvale::multiplayer {
namespace {

constexpr double kFigureScale = 0.56;
constexpr double kSilhouetteAlpha = 0.25;

}  // namespace

pr_player_1037::pr_player_1037(Place place) : Node(std::move(place)) {
    silhouette_.alpha = kSilhouetteAlpha;
    scene_.clip = kScene;
    stickman.setScale(kFigureScale);
    stickman.play(figure::Pose::Stand);
    // A place starts out free, with the card hidden.
    clear();
}

void pr_player_1037::init(const PrivateRoomPlayer& player, Random& random) {
    empty_.visible = false;
    card_.visible = true;
    name_txt.setText(player.fb_name);
    level_txt.setText("Level " + std::to_string(player.level));
    level_disp.setLevel(toInt(static_cast<double>(player.level)), 0);
    coins_txt.setText(std::to_string(player.coins));
    bg.setSkin(player.skin);
    a_txt.setText(player.a_num == 0
                      ? "No achievements yet"
                      : std::to_string(player.a_num) + "/" + std::to_string(shell::a_all_num) + " Achievements");
    // The outfit travels as JSON text within the player data.
    stickman.setOutfit(shell::outfitFromJson(JSONParse(player.outfit_en)), random);
    canplay.show(player.wannaPlay);
}

void pr_player_1037::clear() {
    empty_.visible = true;
    card_.visible = false;
}

}  // namespace pomvale::multiplayer

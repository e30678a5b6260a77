/*
 * Builds a hidden panel and, when an item is won, shows it with rays, sparkles and a sound. It
 * never hides itself again; that is left to its owner.
 */
#include "items/rewards/prize.h"

#include "shell/game_root.h"

namespace pomvale::items {

Prize::Prize(Place place, Size size, std::string pictureName)
    : Panel(std::move(place), size, theme::kNightPanel),
      rays(at(""), size.height - 4),
      plate(at(""), Drawing().circle({}, size.height * 0.22, {theme::kCell, theme::kInk})),
      picture(at(std::move(pictureName)), size.height * 0.3),
      caption(at("txt", 0, box().y + size.height * 0.13), theme::kTitle, "It's yours!") {
    visible = false;
}

void Prize::reveal(shell::GameRoot& root, std::string item) {
    visible = true;
    picture.setItem(std::move(item));
    popIn(rays, 0.1, 500ms);
    popIn(plate, 0.3, 300ms);
    popIn(picture, 0.1, 450ms);
    sparkle(root, picture, true);
    root.sounds.play("unpacksuccessound"_sound);
}

}  // namespace pomvale::items

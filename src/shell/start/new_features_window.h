/*
 * Builds a window of four fixed cards, each with a picture, a heading and one line of text. The
 * content is given where the cards are declared, so a change of text or picture needs no other
 * code.
 */
#pragma once

#include "ui/window.h"

namespace pomvale::shell {

/// Tells what the game has to offer.
class new_lel : public ui::Window {
public:
    explicit new_lel(Place place)
        : Window(std::move(place), {.title = "What's new", .size = {380, 310}, .cover = true}) {}

private:
    struct Entry : ui::Panel {
        // Positions count from the middle of the card, which reaches from -175 to 175. The text
        // starts at -114, right of the icon, and its width of 280 ends it at 166.
        Entry(Place place, Art picture, std::string heading, std::string line)
            : Panel(std::move(place), {350, 56}, theme::kCard, theme::kSmallRadius),
              icon(at("icon", -145, 0), std::move(picture), {40, 40}),
              title(at("title", -114, -10), theme::kHeading.left(), std::move(heading)),
              txt(at("txt", -114, 11), theme::kCaption.left(), std::move(line), {.width = 280}) {}

        Picture icon;
        Text title;
        Text txt;
    };

    // The cards lie 63 apart and are 56 high, which leaves gaps of 7.
    Entry run{at("run", 0, -75), "items/shoes/runnershoes"_art, "One more run",
              "Jump, slide and smash your way to a new highscore."};
    Entry dress{at("dress", 0, -12), "items/hat/sombrero"_art, "Dress up",
                "Spend your coins on hats, shoes, skins and power-ups."};
    Entry build{at("build", 0, 51), "items/hands/hammer"_art, "Build levels",
                "Make your own course and let everybody try it."};
    Entry race{at("race", 0, 114), "items/hat/crown"_art, "Race your friends",
               "Four runners, three rounds, one winner."};
};

}  // namespace pomvale::shell

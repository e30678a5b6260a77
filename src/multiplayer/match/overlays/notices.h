#pragma once

#include "platform/display/clip.h"
#include "ui/panel.h"

// The small overlays of a match, which only tell something.
namespace pomvale::multiplayer {

/// The player's score after their death, and whom they are watching. It is flat, to lie on the ground
/// where it hides nobody.
class mp_fail_1019 : public ui::Panel {
public:
    explicit mp_fail_1019(Place place);

    /// `spec_name` is empty when nobody is left to watch.
    void setup(int myScore, const std::string& spec_name);
    void getLost();

private:
    Text heading_{at("heading", -162, 0), theme::kHeading.left().colored(theme::kDanger), "You are out!"};
    Text scoreCaption_{at("score_caption", -6, -10), theme::kCaption, "Your score"};
    Text score_txt{at("score_txt", -6, 6), theme::kHeading};
    Text watching_{at("watching", 108, -10), theme::kCaption, "Spectating"};
    Text specating_txt{at("specating_txt", 108, 6), theme::kHeading, "", {.width = 120}};
};

/// Lines of news that rise and fade. They begin at its x.
class event_feed_1014 : public Node {
public:
    using Node::Node;

    void newEvent(const std::string& text);
};

/// The bet that has just been placed. It shows for two seconds.
class youreon_1027 : public Clip {
public:
    explicit youreon_1027(Place place);

    void announce(int bet);

private:
    void showFrame(int frame) override;

    ui::Panel inner{at("inner"), {240, 36}, theme::kNightPanel, 18};
    Text cheer_{inner.at("cheer", -106, 0), theme::kLabel.left(), "You're on!"};
    Text coins_txt{inner.at("coins_txt", 82, 0), theme::kGain.right(), "", {.width = 110}};
    Picture coin_{inner.at("coin", 100, 0), "ui/coin"_art, {22, 22}};
};

/// The place for the names of those who watch the player. The room does not tell them, so it stays hidden.
class is_spec_1015 : public Node {
public:
    explicit is_spec_1015(Place place) : Node(std::move(place)) { visible = false; }

    Text specs_txt{at("specs_txt"), theme::kSmallLabel.right()};
};

}  // namespace pomvale::multiplayer

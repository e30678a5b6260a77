#pragma once

#include "figure/item_picture.h"
#include "ui/window.h"

namespace pomvale::shell {

/// Asks a new player for their colour, which is their first skin. Frame 2 is the choice made.
class firstjoin_mc_484 : public ui::Window {
public:
    using OnChosen = std::function<void(const std::string& skin)>;

    firstjoin_mc_484(Place place, const std::string& name, OnChosen onChosen)
        : Window(std::move(place),
                 {.title = "Welcome to Pomvale", .size = {380, 226}, .closeName = "", .cover = true}) {
        hey_txt.setText("Hey, " + name + "!");
        for (Swatch* swatch : {&red, &blue, &green, &yellow, &white}) {
            swatch->onClick([this, swatch, onChosen] {
                chosen_ = true;
                visible = false;
                onChosen(swatch->name());
            });
        }
    }

    int currentFrame() const override { return chosen_ ? 2 : 1; }

private:
    /// A colour button. Its instance name is its skin's id.
    class Swatch : public ui::Pressable {
    public:
        Swatch(Place place, std::string label)
            : Pressable(std::move(place)), label_(at("label", 0, 40), theme::kBody, std::move(label)) {}

    private:
        void stateChanged() override {
            const double scale = state() == State::Hover ? 1.14 : 1;
            tile_.tween({{tile_.scaleX, scale}, {tile_.scaleY, scale}}, 200ms, {.ease = easeOutBack});
        }

        figure::outfit_disp tile_{at(""), 56, name()};
        Text label_;
    };

    bool chosen_ = false;
    Text hey_txt{at("hey_txt", 0, -48), theme::kGreeting, "", {.width = 340}};
    Text ask_txt{at("ask_txt", 0, -22), theme::kBody, "Pick the colour of your player card."};
    Swatch red{at("red", -136, 26), "Red"};
    Swatch blue{at("blue", -68, 26), "Blue"};
    Swatch green{at("green", 0, 26), "Green"};
    Swatch yellow{at("yellow", 68, 26), "Yellow"};
    Swatch white{at("white", 136, 26), "White"};
    /// Posting to a wall is a hosting page's job; the game only asks.
    ui::CheckBox cb1{at("cb1", -100, 94), "Post on my wall (on the web page only)", theme::kCaption};
};

}  // namespace pomvale::shell

#pragma once

#include "net/web_service.h"
#include "platform/display/clip.h"
#include "platform/io/json.h"
#include "ui/button.h"
#include "ui/panel.h"

namespace pomvale::items {

/// A pot as the core room tells it.
struct PotRecord {
    std::string n;
    /// All tickets in the pot, and the player's own.
    int tip = 0;
    int mtip = 0;
};

/// "~1:4" for 2 of 7 tickets, and "0" without any of the player's.
std::string chanceText(int tickets, int mine);

/// The face of a pot's tile, which opens it.
class PotFace : public ui::Pressable {
public:
    static constexpr Size kSize{150, 104};

    PotFace(Place place, Art art, Color color);
    void paint(Canvas& canvas) const override;

private:
    void stateChanged() override;

    Color color_;
    Picture picture_;
};

/// A pot on the pots page: its name, its tickets, and a badge with the player's own.
class pot_disp_1359 : public Node {
public:
    pot_disp_1359(Place place, std::string_view pot);

    /// The badge of the player's tickets in the pot: frame 2 is its look for exactly one.
    struct Yours : Node {
        using Node::Node;
        int currentFrame() const override { return count == 1 ? 2 : 1; }
        int count = 0;
        Picture stack{at("", -10, 0), "lottery/ticket_stack"_art, {26, 26}};
        Text num_txt{at("num_txt", 12, 0), theme::kTagLabel.left()};
    };

    void display(const PotRecord& record);

    /// The pot's id, once an answer has named it.
    std::string pot;
    PotFace bg;
    Node potinfo{at("potinfo")};
    Text pot_txt{potinfo.at("pot_txt", 0, -38), theme::kTagLabel, "", {.width = 140}};
    Text tickets_txt{potinfo.at("tickets_txt", 0, 40), theme::kSmall, "", {.width = 144}};
    Yours yourtickets_disp{at("yourtickets_disp", 50, -8)};
};

/// The picture of what a pot pays, from the web service. A picture that does not come leaves the last one.
class lotterywindisp_1368 : public Node {
public:
    lotterywindisp_1368(Place place, Http& http, Size size);

    void load(const std::string& address);
    void paint(Canvas& canvas) const override;

private:
    Http& http_;
    Rect box_;
    Art picture_;
};

}  // namespace pomvale::items

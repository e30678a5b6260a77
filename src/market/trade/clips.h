#pragma once

#include "ui/button.h"
#include "ui/panel.h"

// The small windows of a face-to-face trade: the question over the asker's head, the wait for an answer, and the
// consent question with its countdown.
namespace pomvale::market::trade {

/// Over the avatar of one who asks this player for a trade. It leans out to the side that the avatar faces, its tail
/// pointing back down to the avatar's head, and stays readable either way.
struct requestbubble_1376 : Node {
    explicit requestbubble_1376(Place place) : Node(std::move(place)) {
        blocksPointer = true;
        face(1);
    }

    /// 1 for an avatar that faces right, -1 for one that faces left.
    void face(int facing);
    int facing() const { return facing_; }

    ui::Panel bg{at("bg", 0, -14), {112, 50}, {theme::kWhite, theme::kInk, 1.5}, theme::kSmallRadius};
    Shape tail{at("tail")};
    Text txt{at("txt", 0, -30), theme::kSmall, "Trade with you?"};
    ui::Button accept_btn{at("accept_btn", -27, -8), "Yes", {.size = {48, 20}, .color = theme::kGood}};
    ui::Button decline_btn{at("decline_btn", 27, -8), "No", {.size = {48, 20}, .color = theme::kDanger}};

private:
    int facing_ = 1;
};

/// While the asked player has not answered.
struct reqw_648 : ui::Panel {
    explicit reqw_648(Place place) : Panel(std::move(place), {300, 44}, theme::kPanel, theme::kSmallRadius) {
        blocksPointer = true;
    }

    Text req_txt{at("req_txt", -40, 0), theme::kBody};
    ui::Button cancel_btn{at("cancel_btn", 108, 0), "Cancel", {.size = {70, 26}, .color = theme::kDanger}};
};

/// The consent question. Frame 1 asks, 2 waits for the partner, 3 shows the hand-over under way, 4 its success.
class deal_w_739 : public ui::Panel {
public:
    explicit deal_w_739(Place place) : Panel(std::move(place), {240, 110}, theme::kPanel, theme::kRadius) {
        blocksPointer = true;
    }

    void init() {
        showFrame(1);
        timeout_txt.setText("10");
    }
    void showFrame(int frame);
    int currentFrame() const override { return frame_; }

    Text title_txt{at("title_txt", 0, -34), theme::kHeading};
    Text body_txt{at("body_txt", 0, -12), theme::kSmall, "", {.width = 220, .wrap = true}};
    Text timeout_txt{at("timeout_txt", 96, -34), theme::kLabel};
    ui::Button accept_btn{at("accept_btn", -52, 30), "Accept", {.size = {90, 28}, .color = theme::kGood}};
    ui::Button decline_btn{at("decline_btn", 52, 30), "Decline", {.size = {90, 28}, .color = theme::kDanger}};

private:
    int frame_ = 1;
};

}  // namespace pomvale::market::trade

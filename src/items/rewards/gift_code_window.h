#pragma once

#include "items/rewards/prize.h"
#include "platform/display/clip.h"
#include "ui/input.h"
#include "ui/window.h"

namespace pomvale::items {

/// Turns a gift code into an item. While a code is typed it asks the web service what class of item that stands for.
/// It cannot be closed while a code is on its way, which ends with the answer or after ten seconds.
class giftcode_w : public ui::Window {
public:
    giftcode_w(Place place, shell::GameRoot& root);

    void itemReceived(const std::string& item);
    /// Goes back to the entry. Whoever calls this has told the player why.
    void itemFail();

private:
    /// Frame 1 is the entry; frames 2 to 5 bring the prize in.
    struct redeem_disp_1294 : Clip {
        explicit redeem_disp_1294(Place place) : Clip(std::move(place), 5) {
            atFrame(frameCount(), [this] { stop(); });
        }
        void showFrame(int frame) override {
            form.visible = frame == 1;
            inner.visible = frame > 1;
        }

        Node form{at("")};
        Picture gift{form.at("", -104, 4), "rewards/gift"_art};
        Text prompt{form.at("", -54, -42), theme::kBody.left(), "Type your 6-character code:"};
        ui::Input code_txt{form.at("code_txt", 8, -8), {.size = {124, 32}, .hint = "Gift code"}, {.maxCharacters = 32}};
        ui::Button ok_btn{form.at("ok_btn", 110, -8), "OK", {.size = {64, 32}}};
        ui::Spinner loading_disp{form.at("loading_disp", 110, -8)};
        ui::Panel validgc{form.at("validgc", 44, 32), {196, 26}, theme::kGoodCard, theme::kSmallRadius};
        Text valid_txt{validgc.at("", -90, 0), theme::kSmall.left().colored(theme::kGood), "Valid! Class:"};
        Text class_txt{validgc.at("class_txt", -18, 0), theme::kBody.left(), "", {.width = 108}};
        Prize inner{at("inner"), {300, 140}, "item_disp"};
    };

    void upd_code();
    void checkGC();
    void ok_click();
    void setBusy(bool busy);

    shell::GameRoot& root;
    /// Runs while a code is on its way.
    Timer is_busy;
    Timer backToEntry_;
    /// The look-up of the code as it is typed now.
    Scope check_{scheduler()};

    redeem_disp_1294 redeem_disp{at("redeem_disp", 0, -2)};
    Text hint{at("", -148, 94), theme::kCaption.left(), "Codes are given out in the chat."};
    ui::Button link_btn{at("link_btn", 92, 94), "Community chat", {.size = {116, 26}, .color = theme::kSecond}};
};

}  // namespace pomvale::items

#pragma once

#include <array>

#include "protocol/web/levels.h"
#include "ui/window.h"

// What the editor shows of the save slots. `SaveSlots` gives it its behaviour.
namespace pomvale::levels {

/// One slot as a card to press.
class saveslot_958 : public ui::Pressable {
public:
    saveslot_958(Place place, double width);

    bool occupied() const { return savesym.visible; }
    /// `index` counts from 0, and `ts` is the time of the save in Unix seconds.
    void showSave(int index, double ts);
    /// A slot that is being loaded or saved is lit, and shows its busy mark.
    void setBusy(bool busy);
    void paint(Canvas& canvas) const override;

private:
    void stateChanged() override;

    Rect box_;

public:
    Picture savesym{at("savesym", box_.x + 17, 0), "levels/save"_art, {20, 20}};
    Text label_txt{at("label_txt", box_.x + 32, 0), theme::kBody.left(), "", {.width = box_.width - 38}};
    ui::Spinner loadgr{at("loadgr", box_.right() - 6, box_.y + 2), 7};
    Picture saved{at("saved", box_.right() - 6, box_.y + 2), "levels/saved"_art, {20, 20}};
};

using SlotCards = std::array<saveslot_958, protocol::levels::kSaveSlots>;

/// Greets the builder with the saved levels, or a fresh one.
struct loaddisp_966 : ui::Window {
    explicit loaddisp_966(Place place)
        : Window(std::move(place), {.title = "Level Editor", .size = {260, 244}, .closeName = ""}) {}

    ui::Button createlevel_btn{at("createlevel_btn", 0, -52), "Create New Level", {.size = {224, 36}}};
    Text hint{at("hint", 0, -18), theme::kCaption, "or go on with a saved one"};
    SlotCards slots{{{at("slot1", 0, 12), 224}, {at("slot2", 0, 51), 224}, {at("slot3", 0, 90), 224}}};
};

/// The row of slots that the save tool opens above the tool bar.
struct savedisp_957 : ui::Panel {
    explicit savedisp_957(Place place) : Panel(std::move(place), {540, 74}) {}

    Text hint{at("hint", 0, -22), theme::kBody, "Save your level to a slot"};
    SlotCards slots{{{at("slot1", -176, 10), 166}, {at("slot2", 0, 10), 166}, {at("slot3", 176, 10), 166}}};
};

struct overwrite_w_963 : ui::Window {
    explicit overwrite_w_963(Place place)
        : Window(std::move(place),
                 {.title = "Overwrite?", .size = {260, 146}, .color = theme::kDanger, .closeName = "", .cover = true}) {
    }

    Text question{at("question", 0, -4),
                  theme::kBody,
                  "The level that is saved in this slot will be lost.",
                  {.width = 220, .wrap = true}};
    ui::Button ok_btn{at("ok_btn", -56, 44), "OK"};
    ui::Button cancel_btn{at("cancel_btn", 56, 44), "Cancel", {.color = theme::kPaper}};
};

}  // namespace pomvale::levels

#pragma once

#include "catalog/packs.h"
#include "items/common/flourish.h"
#include "items/common/item_cell.h"
#include "platform/display/clip.h"
#include "ui/button.h"
#include "ui/panel.h"

namespace pomvale::items {

class Items;

/// Comes before the outfit editor while the player owns a pack. It offers up to four at a time, with arrows to the
/// rest, and opens one: the pack rattles until the server has answered, and then its items fly out.
class unpack_ov : public Node {
public:
    unpack_ov(Place place, shell::GameRoot& root, Items& items);

private:
    class PackCell : public ui::Panel {
    public:
        PackCell(Place place, const catalog::ItemPack& pack);
        void show(const catalog::ItemPack& shown);

        const catalog::ItemPack* pack;
        ItemCell item_disp;
        Text name_txt, contains_txt;
        ui::Button unpack_btn{at("unpack_btn", 108, 0), "Unpack", {.size = {78, 34}}};
    };

    /// Cards that fan out of the pack, one more with each frame.
    class unpackstatus_1595 : public Clip {
    public:
        explicit unpackstatus_1595(Place place) : Clip(std::move(place), 6) {}
        void deal(std::size_t items);
        void paint(Canvas& canvas) const override;
    };

    void unpack_click(PackCell& cell);
    void unpacked();
    void showItems();
    /// Shows the owned packs from `first` on in the cells.
    void showPage(std::size_t first);

    shell::GameRoot& root;
    Items& items_;
    std::vector<const catalog::ItemPack*> owned_;
    std::size_t firstShown_ = 0;
    std::vector<Ref<PackCell>> cells_;
    Ref<PackCell> selectedpack;
    Timer busyDelay_, rattle_;

    ui::Cover cover{at(""), theme::kNightDeep.withAlpha(0.88)};
    Sunburst rays{at("", 0, 16), 420};
    Text title{at("title", 0, -165), theme::kOverlayBanner, "Open a pack!"};
    unpackstatus_1595 unpackstatus;
    Node unpackingdisp{at("unpackingdisp", 0, 66)};
    ui::Spinner spinner{unpackingdisp.at("", -48, 0), 9};
    Text busy_txt{unpackingdisp.at("txt", -30, 0), theme::kLabel.left(), "Unpacking..."};
    ui::IconButton prev_btn{at("prev_btn", -196, 0), "ui/arrow_left"_art, "", {.radius = 16, .color = theme::kAction}};
    ui::IconButton next_btn{at("next_btn", 196, 0), "ui/arrow_right"_art, "", {.radius = 16, .color = theme::kAction}};
    ui::Button cancel_btn{at("cancel_btn", 0, 196), "Not now", {.size = {150, 32}, .color = theme::kPaper}};
};

}  // namespace pomvale::items

#pragma once

#include "figure/figure.h"
#include "figure/item_picture.h"
#include "items/wardrobe/perk_info.h"
#include "items/wardrobe/shelf_view.h"
#include "ui/scroll_view.h"
#include "ui/window.h"

namespace pomvale::shell {
class GameRoot;
struct Stats;
}  // namespace pomvale::shell

namespace pomvale::items {

class Items;

/// The outfit editor: the figure in what it wears, beside shelves of what the player owns. A choice goes into the
/// record at once; the record is saved when the window closes. The shelves are filled once, on opening.
class items_mc : public ui::Window {
public:
    items_mc(Place place, shell::GameRoot& root, Items& items);

private:
    /// A cut-out of the worn background, as a run shows it.
    class Scenery : public Node {
    public:
        using Node::Node;
        void paint(Canvas& canvas) const override;

        std::string id;
    };

    void addShelves();
    void addBadges();
    void selectItem(catalog::ItemKind kind, std::string_view itm);
    /// Where the record keeps the choice of that kind.
    std::string& worn(catalog::ItemKind kind);
    void updateOutfit();
    void showChoices();
    void closeAndSave();

    shell::GameRoot& root;
    shell::Stats& stats;
    const catalog::Owns owns;
    std::vector<Ref<ShelfView>> shelves_;

    ui::Button snap_btn{at("snap_btn", 82, barY()), "Snapshot", {{100, 26}, theme::kPaper, "wardrobe/camera"_art}};
    ui::Button del_btn{at("del_btn", 194, barY()), "Remove item", {{114, 26}, theme::kPaper, "wardrobe/bin"_art}};

    Node preview{at("", -207, -54)};
    Scenery currentBG{preview.at("currentBG")};
    figure::Figure cplayer{preview.at("cplayer", -4, 12)};
    figure::SkinBackground currentSkin{preview.at("currentSkin"), {-73, 100, 146, 32}};
    Text name_txt{preview.at("name_txt", 0, 116), theme::kLabel, "", {.width = 134}};
    Shape previewFrame{preview.at("")};
    Text xtra_txt{at("xtra_txt", -207, 93), theme::kBody.colored(theme::kGood), "", {.width = 150}};
    Text perksTitle{at("", -280, 116), theme::kCaption.left(), "Power-ups and passes"};
    Text noPerks{at("", -207, 160), theme::kCaption, "None yet.\nThe shop sells them!"};

    ui::ScrollView shelves{at("", -130, -160), {ShelfView::kWidth + 19, 360}, ""};
    PerkInfo pu_info{at("pu_info")};
};

}  // namespace pomvale::items

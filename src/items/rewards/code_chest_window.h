#pragma once

#include "items/common/item_cell.h"
#include "items/rewards/prize.h"
#include "platform/display/clip.h"
#include "ui/input.h"
#include "ui/window.h"

namespace pomvale::items {

/// The code chests: what each kind can hold, and the entry for a code in three parts.
class rcode : public ui::Window {
public:
    rcode(Place place, shell::GameRoot& root);

    /// `ids` are joined by ";".
    void showContents(const std::string& ids);

private:
    void showKind(std::size_t index);
    void turn(int step);
    void codeTyped(std::size_t part);
    void redeemCode();
    void showOutcome(const std::string& status, const std::string& item);
    void answered();

    shell::GameRoot& root;
    /// The kind on show, as an index into `catalog::chests()`.
    std::size_t pos = 0;
    /// Runs while a code is on its way.
    Timer redeeming_;
    std::vector<Ref<ItemCell>> cells_;
    std::vector<Ref<ui::Input>> parts_;

    ui::Panel showcase{at("", 0, -70), {336, 116}, theme::kNightPanel};
    Sunburst rays{showcase.at("", 0, -8), 100};
    Flipbook bg{showcase.at("bg", 0, -12),
                {"rewards/chest_rare"_art, "rewards/chest_epic"_art, "rewards/chest_mythical"_art}};
    Text rares{showcase.at("rares", 0, 42), theme::kShowcaseLabel};
    ui::IconButton leftsd{showcase.at("leftsd", -132, 0), "ui/arrow_left"_art, "", {.color = theme::kAction}};
    ui::IconButton rightsd{showcase.at("rightsd", 132, 0), "ui/arrow_right"_art, "", {.color = theme::kAction}};
    Text contents{at("", 0, 3), theme::kCaption, "A code gives one of these:"};
    ui::Button redeem{at("redeem", 0, 142), "Open chest", {.size = {140, 36}}};
    ui::Spinner loading{at("loading", 96, 142)};
    Prize gots{at("gots", 0, 20), {340, 300}, "item1"};
    ui::Button okk{gots.at("okk", 0, 100), "OK"};
};

}  // namespace pomvale::items

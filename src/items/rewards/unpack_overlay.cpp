/*
 * Takes the player from a page of owned packs to the items of the one opened. A click singles out
 * a cell, starts its rattle and sends the request; success leads to the fan of cards and then to
 * the flying items, while failure goes to unpackCancel. selectedpack carries the choice through
 * these steps, so it is set before the request is sent. Up to four cells are made once and
 * refilled for each page.
 */
#include "items/rewards/unpack_overlay.h"

#include <fmt/core.h>

#include <algorithm>

#include "items/items.h"
#include "shell/game_root.h"

namespace pomvale::items {
namespace {

constexpr std::size_t kMostPacksOffered = 4;
constexpr Size kCellSize{316, 66};
constexpr double kCellPitch = 76;
/// Where a pack's picture is, and so where its items start.
constexpr double kPackX = -102;
constexpr double kItemPitch = 47;
/// An opened item's picture leaves a clear gap to the next one.
constexpr double kItemSide = 42;
constexpr double kColumnY = 40;
constexpr double kFanDegrees = 22;

}  // namespace

unpack_ov::PackCell::PackCell(Place place, const catalog::ItemPack& pack)
    : Panel(std::move(place), kCellSize),
      pack(&pack),
      item_disp(at("item_disp", kPackX - 20, 0), 56, std::string(pack.id)),
      name_txt(at("name_txt", -86, -10), theme::kHeading.left(), std::string(pack.name), {.width = 150}),
      contains_txt(at("contains_txt", -86, 12), theme::kBody.left().colored(theme::kMuted),
                   fmt::format("contains {} items", pack.items.size())) {}

void unpack_ov::PackCell::show(const catalog::ItemPack& shown) {
    // Only the address is kept, so the pack must outlive its use by this cell.
    pack = &shown;
    item_disp.item_disp.setItem(std::string(shown.id));
    name_txt.setText(std::string(shown.name));
    contains_txt.setText(fmt::format("contains {} items", shown.items.size()));
}

void unpack_ov::unpackstatus_1595::deal(std::size_t items) {
    // Frame 1 has no cards and each later frame adds one. Two items still deal three cards and
    // stop at frame 4; five or more stop at frame 6, the clip's last.
    atFrame(std::clamp(static_cast<int>(items), 3, 5) + 1, [this] { stop(); });
    gotoAndPlay(1);
}

void unpack_ov::unpackstatus_1595::paint(Canvas& canvas) const {
    const int cards = currentFrame() - 1;
    for (int card = 0; card < cards; ++card) {
        // Spreads the fan evenly about the upright: three cards stand at -22, 0 and 22 degrees.
        const Transform turned = Transform::placing({}, (card - (cards - 1) / 2.0) * kFanDegrees, 1.3);
        canvas.draw("rewards/card"_art, turned * Transform::moving({0, -42}));
    }
}

unpack_ov::unpack_ov(Place place, shell::GameRoot& root, Items& items)
    : Node(std::move(place)), root(root), items_(items), unpackstatus(at("unpackstatus", kPackX - 20, 0)) {
    rays.visible = unpackingdisp.visible = false;
    cancel_btn.onClick([this] { items_.unpackCancel(*this); });

    owned_ = items.hasItemPack();
    const std::size_t shown = std::min(owned_.size(), kMostPacksOffered);
    for (std::size_t index = 0; index < shown; ++index) {
        // Centres the column: three packs lie at -76, 0 and 76.
        const double row = index - (shown - 1) / 2.0;
        PackCell& cell = add<PackCell>(fmt::format("u{}", index), {0, row * kCellPitch}, *owned_[index]);
        // The cell is captured and not its pack, which changes with the page.
        cell.unpack_btn.onClick([this, &cell] { unpack_click(cell); });
        cells_.emplace_back(cell);
    }
    // Cannot fall below 0: the arrow shows only past the first page, and pages start at multiples
    // of four.
    prev_btn.onClick([this] { showPage(firstShown_ - kMostPacksOffered); });
    next_btn.onClick([this] { showPage(firstShown_ + kMostPacksOffered); });
    showPage(0);
}

void unpack_ov::showPage(std::size_t first) {
    firstShown_ = first;
    for (std::size_t index = 0; index < cells_.size(); ++index) {
        // With six packs, the page from 4 fills two cells and hides the other two.
        const bool owned = first + index < owned_.size();
        cells_[index]->visible = owned;
        if (owned) cells_[index]->show(*owned_[first + index]);
    }
    prev_btn.visible = first > 0;
    next_btn.visible = first + kMostPacksOffered < owned_.size();
}

void unpack_ov::unpack_click(PackCell& cell) {
    // Turning the page now would bring the other cells back and swap the pack in the chosen one.
    prev_btn.visible = next_btn.visible = false;
    for (const Ref<PackCell>& other : cells_) other->visible = other.get() == &cell;
    selectedpack = cell;
    cell.unpack_btn.visible = false;
    cell.tween({{cell.y, 0}}, 400ms, {.ease = easeInOutQuint});
    // Goes on until showItems cancels it, so it spans the wait and the dealing of the cards.
    rattle_ = eachFrame(
        [&picture = cell.item_disp.item_disp, frame = 0]() mutable { picture.rotation = 9 * std::sin(++frame * 1.3); });
    // An answer within 300 ms cancels this, and the busy sign never flashes up.
    busyDelay_ = after(300ms, [this] {
        unpackingdisp.visible = true;
        unpackingdisp.alpha = 0;
        // Lifted by 10 and eased back down, so it ends where it was laid out.
        unpackingdisp.y -= 10;
        unpackingdisp.tween({{unpackingdisp.y, unpackingdisp.y + 10}, {unpackingdisp.alpha, 1}}, 300ms);
    });
    items_.tasks.unpackItem(cell.pack->id, guard([this] { unpacked(); }),
                            guard([this] { items_.unpackCancel(*this); }));
}

void unpack_ov::unpacked() {
    busyDelay_.cancel();
    unpackingdisp.visible = false;
    // The cards come out of the pack, which may still be on its way to the middle.
    unpackstatus.eachFrame([this] { unpackstatus.y = selectedpack->y; });
    // Set at once as well, without waiting for the first frame callback.
    unpackstatus.y = selectedpack->y;
    unpackstatus.deal(selectedpack->pack->items.size());
    after(700ms, [this] { showItems(); });
}

void unpack_ov::showItems() {
    const catalog::ItemPack& pack = *selectedpack->pack;
    rattle_.cancel();
    // The cell is hidden but not removed, as pack still comes from it.
    selectedpack->visible = unpackstatus.visible = false;
    sparkle(root, unpackstatus, true);
    popIn(rays, 0.1, 500ms);
    title.setText(std::string(pack.name));
    popIn(title, 0.5, 400ms);
    // Only the look changes: the button still calls unpackCancel, which is now the way on.
    cancel_btn.setLabel("Try them on");
    cancel_btn.setColor(theme::kAction);

    // The column is centred about kColumnY by its top edge: four items rest at -54, -7, 40 and 87.
    double restY = kColumnY - kItemPitch * pack.items.size() / 2;
    for (int index = 0; const std::string_view id : pack.items) {
        auto& item = add<ItemCell>(fmt::format("item{}", index), {kPackX, 0}, kItemSide, std::string(id));
        item.tween({{item.x, 0}, {item.y, restY}}, 400ms);
        // The pops follow one another at 300, 410, 520 ms and so on. The increment comes after
        // index has been used for the item's name.
        after(300ms + 110ms * index++, [this, &item] {
            popIn(item.item_disp, 1.6, 350ms);
            sparkle(root, item);
        });
        restY += kItemPitch;
    }
    root.sounds.play("showpotsound"_sound);
}

}  // namespace pomvale::items

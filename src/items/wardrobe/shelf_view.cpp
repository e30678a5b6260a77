/*
 * Lays a shelf out in rows of ten square cells and reports the choice that is clicked. showPage()
 * rebuilds the cells from the shelf's plain data and has mark() set the ticks; the page button
 * calls it with the next page. A click on a cell just hands its id to onChoice_: the tick moves
 * when mark() is called with what is worn. paint() draws tiles for the slots that the current page
 * leaves free.
 */
#include "items/wardrobe/shelf_view.h"

#include <fmt/core.h>

#include "items/common/item_cell.h"
#include "platform/audio/mixer.h"

namespace pomvale::items {
namespace {

constexpr std::size_t kColumns = 10;
constexpr double kPitch = ItemCell::kSide;
constexpr double kTitleRoom = ShelfView::kWidth - kColumns * kPitch;
constexpr double kSkinScale = 0.6;
constexpr double kItemScale = 0.66;

// Counts slots from 0, row by row: slot 23 is row 2, column 3, so its centre lies 3.5 pitches
// right of the title room and 2.5 down.
Point centreOf(std::size_t slot) {
    const std::size_t row = slot / kColumns;
    return {kTitleRoom + (slot % kColumns + 0.5) * kPitch, (row + 0.5) * kPitch};
}

}  // namespace

/// One choice. It swells and tilts under the pointer, and ducks when pressed.
class ShelfView::Cell : public ItemCell {
public:
    Cell(Place place, Mixer& sounds, std::string_view itm, Action select, double restScale = kItemScale)
        : ItemCell(std::move(place), std::string(itm), restScale) {
        cursor = Cursor::Hand;
        item_disp.visible = catalog::namesAnItem(itm);
        onOver([this, &sounds] {
            sounds.play("blub2"_sound, {.volume = 0.75});
            pose(0.8, 10, 200ms);
        });
        onOut([this, restScale] { pose(restScale, 0, 500ms); });
        onPress([this, &sounds] {
            sounds.play("klicksound1"_sound);
            pose(0.4, 0, 80ms);
        });
        // Only after a press here: the release of the press that opened the editor must not change the outfit.
        onClick([this, restScale, select] {
            pose(restScale, 0, 500ms);
            select();
        });
    }

    void paint(Canvas& canvas) const override {
        ItemCell::paint(canvas);
        if (!item_disp.visible) canvas.draw("wardrobe/nothing"_art);
    }

    void setWorn(bool worn) { chosen = tick_.visible = worn; }

private:
    Picture tick_{at("", 11, 11), "wardrobe/worn"_art};
};

/// A skin's cell, which rests a little smaller than the others.
class ShelfView::skin_disp_1311 : public Cell {
public:
    skin_disp_1311(Place place, Mixer& sounds, std::string_view skin, Action select)
        : Cell(std::move(place), sounds, skin, std::move(select), kSkinScale) {}
};

// The page button is centred on the border between the last two slots, which slotCount() keeps
// free for it. slotCount() reads shelf_, so shelf_ has to be declared before next_.
ShelfView::ShelfView(Place place, Mixer& sounds, Shelf shelf, OnChoice onChoice)
    : Node(std::move(place)),
      sounds_(sounds),
      shelf_(std::move(shelf)),
      onChoice_(std::move(onChoice)),
      title_(at("", kTitleRoom - 6, kPitch / 2), theme::kRowText.right(), std::string(shelf_.title)),
      next_(at(std::string(shelf_.pageButton), centreOf(slotCount() - 1) - Point{kPitch / 2, 0}), "",
            {.size = {2 * kPitch - 5, kPitch - 6}, .color = theme::kSecond, .icon = "ui/arrow_right"_art}) {
    next_.visible = shelf_.pages.size() > 1;
    next_.onClick([this] { showPage((page_ + 1) % shelf_.pages.size()); });
    showPage(0);
}

// Rounds up to whole rows: one cell before, 32 on the first page and the button's two make 35, so
// 40 slots. The first page is the longest, so the height stays the same when pages turn.
std::size_t ShelfView::slotCount() const {
    const std::size_t cells = shelf_.before.size() + shelf_.pages.front().size() + shelf_.after.size();
    // The page button takes the last two slots of the last row.
    const std::size_t used = cells + (shelf_.pages.size() > 1 ? 2 : 0);
    return (used + kColumns - 1) / kColumns * kColumns;
}

double ShelfView::height() const {
    return centreOf(slotCount() - 1).y + kPitch / 2;
}

void ShelfView::showPage(std::size_t page) {
    page_ = page;
    next_.setLabel(fmt::format("{}/{}", page + 1, shelf_.pages.size()));
    removeAdded();
    cells_.clear();
    const bool is_skindisp = kind() == catalog::ItemKind::Skin;
    const auto place = [&](const Choices& choices, std::size_t slot) {
        for (const auto& [name, itm] : choices) {
            const Action select = [this, id = itm] { onChoice_(id); };
            const Point where = centreOf(slot++);
            cells_.emplace_back(is_skindisp ? add<skin_disp_1311>(name, where, sounds_, itm, select)
                                            : add<Cell>(name, where, sounds_, itm, select));
        }
    };
    place(shelf_.before, 0);
    place(shelf_.pages[page], shelf_.before.size());
    // Counted from the first page's size, not the current one's, so these cells keep their slots
    // on a shorter page.
    place(shelf_.after, shelf_.before.size() + shelf_.pages.front().size());
    // The new cells need their ticks set. mark() writes worn_, so it gets a copy and not a view
    // into that same string.
    mark(std::string(worn_));
}

void ShelfView::mark(std::string_view worn) {
    worn_ = worn;
    for (const Ref<Cell>& cell : cells_) {
        // With nothing worn, the cell without an item gets the tick. An item that is on another
        // page lights up no cell here.
        cell->setWorn(catalog::namesAnItem(worn) ? cell->item() == worn : !catalog::namesAnItem(cell->item()));
    }
}

void ShelfView::paint(Canvas& canvas) const {
    const Art empty = "wardrobe/tile_empty"_art;
    const std::size_t pageEnd = shelf_.before.size() + shelf_.pages[page_].size();
    for (std::size_t slot = pageEnd; slot < slotCount() - (next_.visible ? 2 : 0); ++slot) {
        canvas.draw(empty, Transform::moving(centreOf(slot)));
    }
}

}  // namespace pomvale::items

/*
 * Shows a list of item ids as a grid and hands one choice, or none, back to the requester. The
 * constructor and the category filter each build a list of ids from the request and pass it to
 * dispItems, which rebuilds the whole grid and the category counts. The request's own list stays
 * the source for later filtering, so an item that has gone must be taken out of it too. Choosing
 * and closing both end in finish.
 */
#include "items/wardrobe/item_picker.h"

#include "catalog/pickable.h"
#include "items/common/item_cell.h"
#include "shell/game_root.h"

namespace pomvale::items {
namespace {

using catalog::kNeverChosen;
using catalog::kNeverListed;

constexpr std::size_t kColumns = 10;
constexpr double kPitch = ItemCell::kSide;
constexpr double kFirstCentre = 22;
constexpr double kRestScale = 0.7;
/// How far from the picker's middle the pointer starts to scroll it, and by how much a frame.
constexpr double kScrollEdge = 110;
constexpr double kScrollStep = 12;
constexpr double kScreenshotSide = 600;
constexpr double kScreenshotScale = 1.7;

// Index 23 lies in row 2, column 3: three pitches right of the first centre and two below it.
Point centreOf(std::size_t index) {
    const std::size_t row = index / kColumns;
    return {kFirstCentre + kPitch * (index % kColumns), kFirstCentre + kPitch * row};
}

/// Takes the first `id` out of the list, and tells whether there was one.
bool takeOne(std::vector<std::string>& ids, const std::string& id) {
    const auto found = std::ranges::find(ids, id);
    if (found == ids.end()) return false;
    ids.erase(found);
    return true;
}

}  // namespace

class items_table::Cell : public ItemCell {
public:
    Cell(Place place, const std::string& id) : ItemCell(std::move(place), id, kRestScale) {}

    void makeClickable(Mixer& sounds, Action choose) {
        cursor = Cursor::Hand;
        onOver([this, &sounds] {
            sounds.play("blub2"_sound);
            pose(0.9, 0, 500ms);
        });
        onOut([this] { pose(kRestScale, 0, 400ms); });
        onClick(std::move(choose));
    }

    void addCopy() {
        // The count starts at 1 for the cell itself, so the first extra copy shows 2. A single
        // item gets neither number nor plate.
        amount_txt.setNumber(++amount);
        plate.art = "wardrobe/count_plate"_art;
        // One digit gives a width factor of 1, two digits 1.5 and three digits 2.
        plate.scaleX = (std::to_string(amount).size() + 1) / 2.0;
    }

private:
    int amount = 1;
    /// Beneath the count, stretched to hold it.
    Picture plate{at("", 17, 11)};
    Text amount_txt{at("amount_txt", 14, 11), theme::kCaption.right().colored(theme::kWhite)};
};

items_table::items_table(Place place, shell::GameRoot& root, PickerRequest request)
    : Window(std::move(place), {.title = request.title, .size = {388, 376}, .closeName = "close_btn", .cover = true}),
      root(root),
      request_(std::move(request)) {
    // The window starts at y = 0, fully transparent, and slides to the place it was given while
    // fading in.
    const double centre = std::exchange(y, 0);
    alpha = 0;
    tween({{alpha, 1}, {y, centre}}, 700ms);

    close.onPress([this] { finish(std::nullopt); });
    post_btn.onClick([this] { post(); });
    entergiftcode_btn.onClick(root.features.items.openGiftCode);
    eachFrame([this] { scrollByPointer(); });

    if (request_.categories) catselector.setEnabledCats(*request_.categories);
    const auto leftOut = [&](const std::string& id) {
        // takeOne must stay first: it uses up one mask entry for each copy it hides. With three
        // copies of an id and one mask entry, two copies remain.
        return takeOne(request_.maskOut, id) || catalog::contains(kNeverListed, id) ||
               !root.itemcats.isItemCat(id, catselector.enabledCats());
    };
    std::vector<std::string> ids;
    for (const std::string& id : request_.items) {
        // Only the player's own items are filtered on opening. For the other modes the short
        // circuit skips leftOut, and so the mask as well.
        if (request_.mode != PickerMode::Own || !leftOut(id)) ids.push_back(id);
    }
    dispItems(std::move(ids));
}

void items_table::itemcatsUpdate(const catalog::EnabledCats& cats) {
    std::vector<std::string> ids = request_.items;
    std::erase_if(
        ids, [&](const auto& id) { return catalog::contains(kNeverListed, id) || !root.itemcats.isItemCat(id, cats); });
    grid.scrollTo(0);
    dispItems(std::move(ids));
}

void items_table::dropCopy(const std::string& id) {
    // Removed from the request as well as from the grid, or the next filter change would bring the
    // copy back.
    takeOne(request_.items, id);
    if (takeOne(shown_, id)) dispItems(shown_);
}

void items_table::dispItems(std::vector<std::string> ids) {
    shown_ = std::move(ids);
    grid.content.removeAdded();
    itemCounts.clear();
    // The keys are views into the strings of shown_, so shown_ must not change while this map is
    // in use.
    std::map<std::string_view, Cell*> cells;
    for (const std::string& id : shown_) {
        if (const auto known = cells.find(id); known != cells.end()) {
            known->second->addCopy();
            continue;
        }
        // The number of cells so far is the new cell's index, so repeated ids leave no gaps in the
        // grid.
        Cell& cell = grid.content.add<Cell>(id, centreOf(cells.size()), id);
        cells.emplace(id, &cell);
        ++itemCounts[root.itemcats.getCatOfItem(id)];
        if (request_.mode != PickerMode::Bank && !catalog::contains(kNeverChosen, id)) {
            cell.makeClickable(root.sounds, [this, id] { choose(id); });
            // The press comes before its click, so `choose` finds strayPress_ already set for this
            // click.
            cell.onPress([this] { strayPress_ = clicks_.secondPress(); });
        }
    }
    // The last row's centre plus half a pitch is its lower edge. The check for an empty grid also
    // keeps size() - 1 from wrapping around.
    grid.setContentHeight(cells.empty() ? 0 : centreOf(cells.size() - 1).y + kPitch / 2);
    empty_txt.visible = cells.empty();
    post_btn.setEnabled(!cells.empty());
}

void items_table::scrollByPointer() {
    const double pointerY = pointer().y;
    // The step takes the sign of the pointer's position: at 130 the offset grows by 12, at -130 it
    // shrinks by 12, and at 100 it stays.
    if (std::abs(pointerY) > kScrollEdge) grid.scrollTo(grid.offset() + std::copysign(kScrollStep, pointerY));
}

void items_table::choose(const std::string& id) {
    if (strayPress_) return;
    root.sounds.play("klicksound1"_sound);
    // The item may have gone since the grid was built, so ownership is checked again. A refusal
    // leaves the picker open for another choice.
    if (request_.mode == PickerMode::Own && !root.wallet.hasItem(id)) {
        return root.alert("You don't own that item anymore!");
    }
    finish(id);
}

void items_table::finish(const std::optional<std::string>& id) {
    remove();
    if (request_.ccb) request_.ccb(id);
}

Image items_table::getScreenshot() const {
    // 600 / 1.7 is about 353, the side of the content square that fills 600 once scaled. It starts
    // at the content's origin.
    constexpr double side = kScreenshotSide / kScreenshotScale;
    return Image::capture(grid.content, {0, 0, side, side}, kScreenshotScale, theme::kWhite);
}

void items_table::post() {
    // These are counts of distinct ids, not of copies, and follow the current filter. Looking up a
    // category that isn't shown adds it with 0.
    const shell::InventoryCounts counts{itemCounts["normals"], itemCounts["prems"], itemCounts["rares"],
                                        itemCounts["eventrares"], itemCounts["ultrarares"]};
    root.publisher.publishInventory(counts, getScreenshot(), post_ov.awaitAnswer());
}

}  // namespace pomvale::items

/*
 * Edits the player's record in place: the window holds a reference to the account's stats, and a
 * selection is written there through `worn`. After each accepted choice showChoices brings the
 * skin, background and shelf marks in line with the record, and updateOutfit dresses the figure
 * when a clothing slot has changed. Closing saves the record and tells listeners of the change; it
 * does not undo anything.
 */
#include "items/wardrobe/outfit_editor.h"

#include "figure/backgrounds.h"
#include "items/common/flourish.h"
#include "items/items.h"
#include "shell/game_root.h"

namespace pomvale::items {
namespace {

using catalog::ItemKind;

constexpr Rect kSceneryBox{-73, -104, 146, 204};
// Shares its top with the scenery box but is 32 taller, which leaves room below for the skin strip
// from y = 100 to 132.
constexpr Rect kPreviewBox{-73, -104, 146, 236};
/// The part of the stage that the preview's scenery shows.
constexpr Rect kSceneryView{130, 60, 229, 320};
constexpr double kShelfGap = 10;
constexpr Point kFirstBadge{-263, 144};
constexpr double kBadgePitch = 37;
constexpr std::size_t kBadgesInRow = 4;
constexpr double kEntranceX = 50;

}  // namespace

void items_mc::Scenery::paint(Canvas& canvas) const {
    const figure::Background background = figure::Background::of(id);
    const Transform view = Transform::fitting(kSceneryView, kSceneryBox);
    for (const Art& layer : {background.sky, background.far, background.strip}) {
        if (layer) canvas.draw(layer, view);
    }
    // The lawn runs 2 past each side and 4 past the bottom of the box, so the clip set in the
    // constructor cuts off its outline there. Only the upper edge of the grass shows.
    const Rect lawn{kSceneryBox.x - 2, kSceneryBox.bottom() - 16, kSceneryBox.width + 4, 20};
    canvas.draw(Drawing().rect(lawn, {theme::kGrass, theme::kInk}));
}

items_mc::items_mc(Place place, shell::GameRoot& root, Items& items)
    : Window(std::move(place), {.title = "My Items", .size = {584, 420}, .closeName = "close_btn", .cover = true}),
      root(root),
      stats(root.account.stats.value()),
      owns([&root](std::string_view id) { return root.wallet.hasItem(id); }) {
    const double centre = std::exchange(x, kEntranceX);
    tween({{x, centre}}, 500ms, {.ease = easeOutElastic});

    currentBG.clip = kSceneryBox;
    // The paper-coloured line rounds off the corners of what is clipped square.
    previewFrame.drawing.roundRect(kPreviewBox.grown(2), theme::kRadius, {.stroke = theme::kPaper, .width = 4.5})
        .roundRect(kPreviewBox, theme::kRadius - 2, {.stroke = theme::kInk})
        .line({kSceneryBox.x, kSceneryBox.bottom()}, {kSceneryBox.right(), kSceneryBox.bottom()}, theme::kInk,
              theme::kOutline);
    name_txt.setText(root.account.fbname);
    cplayer.play();

    addBadges();
    addShelves();
    // The kept skin must be settled before showChoices, which displays it and marks it on its
    // shelf. The shelves must exist by then too.
    stats.skin = std::string(catalog::skinKeptOnOpening(stats.skin, owns));
    updateOutfit();
    showChoices();

    close.onPress([this] { closeAndSave(); });
    del_btn.onPress([&items] { items.itemRemoveSelector(); });
    snap_btn.onClick([&root] { root.social.openSnapScreen(); });
}

void items_mc::addShelves() {
    double top = 0;
    for (Shelf& shelf : shelvesFor(owns)) {
        // Copies the kind out before the shelf is moved into its view on the next line.
        const auto select = [this, kind = shelf.kind](std::string_view itm) { selectItem(kind, itm); };
        auto& view = shelves.content.add<ShelfView>("", {0, top}, root.sounds, std::move(shelf), select);
        shelves_.emplace_back(view);
        top += view.height() + kShelfGap;
    }
    // Takes off the gap after the last shelf: heights of 100 and 60 put the shelves at 0 and 110,
    // and the content is 170 high.
    shelves.setContentHeight(top - kShelfGap);
}

void items_mc::addBadges() {
    std::size_t count = 0;
    for (const catalog::Perk& perk : catalog::perks()) {
        if (!owns(perk.item)) continue;
        // The row is worked out before count goes up in the next line. The fifth badge has count
        // 4, so it starts row 1 at (-263, 181).
        const std::size_t row = count / kBadgesInRow;
        const Point where = kFirstBadge + Point{kBadgePitch * (count++ % kBadgesInRow), kBadgePitch * row};
        pu_info.explain(add<figure::PerkIcon>(std::string(perk.item), where, kBadgePitch - 5, perk));
    }
    noPerks.visible = count == 0;
    pu_info.toFront();
}

// The reference serves both for reading and for writing. A kind other than skin or background must
// have a name that is also an outfit slot, or value() throws.
std::string& items_mc::worn(ItemKind kind) {
    if (kind == ItemKind::Skin) return stats.skin;
    if (kind == ItemKind::Background) return stats.bg;
    return stats.outfit[catalog::slotNamed(catalog::kindName(kind)).value()];
}

void items_mc::selectItem(ItemKind kind, std::string_view itm) {
    const std::string& granted = root.settings.matrixSkinUser;
    // An unset matrixSkinUser grants the privilege to nobody, whatever the player's own id is.
    const catalog::Privileges privileges{stats.role, !granted.empty() && root.account.fbuid == granted};
    if (const std::string_view refusal = refusalOf(itm, kind, owns, privileges); !refusal.empty()) {
        return root.alert(std::string(refusal));
    }
    worn(kind) = itm;
    showChoices();
    // Skin and background are not part of the outfit, so the figure needs neither new clothes nor
    // its little pop.
    if (kind == ItemKind::Skin || kind == ItemKind::Background) return;
    updateOutfit();
    popIn(cplayer, 0.9, 250ms);
}

void items_mc::updateOutfit() {
    cplayer.setOutfit(stats.outfit, root.random);
    xtra_txt.setText(std::string(catalog::shoeBonusText(stats.outfit.shoes)));
}

void items_mc::showChoices() {
    currentSkin.setSkin(stats.skin);
    currentBG.id = stats.bg;
    for (const Ref<ShelfView>& shelf : shelves_) shelf->mark(worn(shelf->kind()));
}

// The record is saved before listeners hear of the change, and the window goes last. The
// achievement needs hat, mouth and glasses worn together at closing; trying them one after another
// doesn't count.
void items_mc::closeAndSave() {
    root.account.save();
    const catalog::Outfit& outfit = stats.outfit;
    if (!outfit.hat.empty() && !outfit.mouth.empty() && !outfit.glasses.empty()) {
        root.progress.addAchievement("head_glasses_mouth");
    }
    root.account.changed.emit();
    remove();
}

}  // namespace pomvale::items

/*
 * Connects the item features to the rest of the game. The constructor fills the shell's table of
 * doors with callbacks that open windows, and subscribes to the core room's answers. Requests and
 * answers are separate: a window or button sends a message, and a handler here later updates the
 * wallet, the alert and whichever window is still there. The Ref members let those handlers check
 * whether a window still exists before touching it.
 */
#include "items/items.h"

#include "catalog/chests.h"
#include "items/calendar/calendar_window.h"
#include "items/rewards/code_chest_window.h"
#include "items/rewards/gift_code_window.h"
#include "items/rewards/received_item.h"
#include "items/rewards/unpack_overlay.h"
#include "items/rewards/welcome_set.h"
#include "items/shop/sell_xp_window.h"
#include "items/shop/shop_selector.h"
#include "items/shop/shop_window.h"
#include "items/slots/super_slots.h"
#include "items/wardrobe/item_picker.h"
#include "items/wardrobe/outfit_editor.h"
#include "protocol/rooms/core.h"
#include "protocol/rooms/items.h"
#include "shell/game_root.h"

namespace pomvale::items {

using namespace protocol::core;

/// Clear of the greeting at the foot of the menu.
constexpr Point kWelcomeSetCentre = kStageCentre - Point{0, 20};

Items::Items(shell::GameRoot& root)
    : tasks(root), lottery(root, tasks), rareSlots(root), pets(root), scope_(root.scheduler()), root_(root) {
    fillDoors();
    listenToCoreRoom();
}

// The callbacks capture this, so they must not be called once this object is gone.
void Items::fillDoors() {
    shell::ItemDoors& doors = root_.features.items;
    // The selector is remembered because openShop has to remove it.
    doors.openShopSel = [this] { shopsel_w = root_.open<shop_sel_w>("shopsel_w", *this); };
    doors.openItemWindow = [this] { openItemWindow(); };
    doors.openSuperSlots = [this] { root_.open<superslots>("superslots_window"); };
    doors.openGiftCode = [this] { entergc(); };
    doors.openLottery = [this] { lottery.openLottery(); };
    doors.openRareSlots = [this] { rareSlots.rs_openW(); };
    doors.openCalendar = [this] { openCalendar(); };
    doors.openCodeChest = [this] { gcore_btn_press(); };
    doors.showWelcomeSet = [this] { showWelcomeSet(); };
    doors.receiveChallengeReward = [this](const std::string& id, shell::WinningRun run,
                                          std::function<void(bool)> chalRewardState) {
        tasks.receiveChallengeReward(id, std::move(run), std::move(chalRewardState));
    };
    doors.pickOwnItem = [this](std::string title, std::function<void(const std::optional<std::string>&)> chosen) {
        root_.open<items_table>(
            "items_table",
            PickerRequest{.title = std::move(title), .items = root_.client.vault.items(), .ccb = std::move(chosen)});
    };
    doors.pickFromList = [this](std::string title, std::vector<std::string> ids,
                                std::function<void(const std::optional<std::string>&)> chosen) {
        root_.open<items_table>("items_table", PickerRequest{.title = std::move(title),
                                                             .items = std::move(ids),
                                                             .ccb = std::move(chosen),
                                                             .mode = PickerMode::Withdraw});
    };
    doors.pickOwnItemOn = [this](Node& layer, std::string title,
                                 std::function<void(const std::optional<std::string>&)> chosen) -> Ref<Node> {
        // Added to the caller's layer instead of opened through the root, so the stage centre is
        // first converted to that layer's coordinates. The returned Ref lets the caller follow the
        // picker.
        return layer.add<items_table>(
            "items_table", layer.fromStage(kStageCentre), root_,
            PickerRequest{.title = std::move(title), .items = root_.client.vault.items(), .ccb = std::move(chosen)});
    };
    doors.showItemReceived = [this](std::string id) {
        root_.add<recieveditem_w>("recieveditem_w", kStageCentre, std::move(id));
    };
    doors.showItemList = [this](std::vector<std::string> ids) {
        root_.open<items_table>("items_table",
                                PickerRequest{.title = "Items", .items = std::move(ids), .mode = PickerMode::Bank});
    };
}

void Items::listenToCoreRoom() {
    shell::CoreRoom& core = root_.core;
    core.on(scope_, kItemDeleted, [this](const std::string& id) { itemDeleted(id); });
    core.on(scope_, kChestContents, [this](const std::string& ids) { showChest(ids); });
    // The player may have closed the gift code window before the answer comes, hence the check.
    core.on(scope_, kGiftRedeemed, [this](const std::string& id) {
        if (gc_w) gc_w->itemReceived(id);
    });
    core.on(scope_, kGiftAlreadyRedeemed, [this] { refuseGiftCode("GiftCode Already Redeemed"); });
    core.on(scope_, kGiftInvalid, [this] { refuseGiftCode("Invalid Giftcode"); });
    // Any alert from the room also resets an open gift code window. The empty reason keeps
    // refuseGiftCode from raising an alert of its own.
    core.on(scope_, kAlert, [this](const std::string&) { refuseGiftCode(""); });
}

// The pointers refer to the catalogue's own entries, so callers must not delete them.
std::vector<const catalog::ItemPack*> Items::hasItemPack() {
    std::vector<const catalog::ItemPack*> owned;
    for (const catalog::ItemPack& pack : catalog::itempacklist()) {
        if (root_.wallet.hasItem(pack.id)) owned.push_back(&pack);
    }
    return owned;
}

void Items::openShop(ShopKind kind) {
    shopsel_w.remove();
    if (kind == ShopKind::SellXP) return openSellXP();
    root_.open<shop_window>("shop_w");
}

void Items::openSellXP() {
    root_.open<sellxp_window>("sellxp_w");
}

// Owned packs come first: the overlay offers them, and unpackCancel leads from there to the
// editor. Without packs the editor opens directly.
void Items::openItemWindow() {
    if (hasItemPack().empty()) {
        addItemWindow();
    } else {
        root_.open<unpack_ov>("unpack_w", *this);
    }
}

Node& Items::addItemWindow() {
    return root_.open<items_mc>("items_window", *this);
}

void Items::unpackCancel(Node& overlay) {
    // At the overlay's depth, the editor stays beneath the alert that tells why the unpacking failed.
    const auto& windows = root_.children();
    // Must be read before the overlay is removed. With the overlay at 3 and an alert at 4, removal
    // moves the alert down to 3; putting the editor at 3 lifts the alert back to 4.
    const std::size_t depth = std::ranges::find(windows, &overlay) - windows.begin();
    overlay.remove();
    addItemWindow().setDepth(depth);
}

void Items::showWelcomeSet() {
    // The guest check comes first, so stats is read only for an account that is not a guest.
    if (root_.account.isGuest() || root_.account.stats->items.summer23) return;
    root_.screen()->add<halloween_w_383>("halloween_w", kWelcomeSetCentre, root_, tasks);
}

void Items::itemRemoveSelector() {
    const auto removecb = [this](const std::optional<std::string>& id) {
        // No id means that nothing was picked, and then nothing is sent. The item leaves the list
        // only when the room confirms it, in itemDeleted.
        if (id) root_.core.send(kDeleteItem(*id), shell::CoreRoom::kNotConnectedForVault);
    };
    cirs = root_.open<items_table>(
        "cirs",
        PickerRequest{.title = "Remove an item for good", .items = root_.client.vault.items(), .ccb = removecb});
}

// Handles the room's confirmation. The wallet is updated even if the selector has been closed; an
// open selector drops the copy as well.
void Items::itemDeleted(const std::string& id) {
    root_.wallet.itemsUpdated();
    if (cirs) cirs->dropCopy(id);
    root_.alert("Item removed!\n(" + id + ")");
}

void Items::openCalendar() {
    // A second window would replace calendar_w and leave the first one out of closeCalendar's
    // reach.
    if (calendar_w) return;
    calendar_w = root_.open<calendar>("calendar_w", tasks);
    calendar_w->close.onPress([this] { closeCalendar(); });
}

/// What came out of the doors shows in the game from now on.
void Items::closeCalendar() {
    calendar_w.remove();
    root_.wallet.refresh();
}

void Items::entergc() {
    gc_w = root_.open<giftcode_w>("gc_w");
}

/// The window opens with the answer.
void Items::gcore_btn_press() {
    // Asks for the first chest in the catalogue, so that list must not be empty. The answer
    // arrives in showChest.
    root_.core.send(kOpenChest(std::string(catalog::chests().front().kind)));
}

void Items::showChest(const std::string& ids) {
    // An empty list opens no window and leaves an open one as it is.
    if (ids.empty()) return;
    // A window that is still open is reused for the next chest's contents.
    if (!gcore) gcore = root_.open<rcode>("gcore");
    gcore->showContents(ids);
}

// Shared by the refusals and the room's general alerts: the message is optional, while an open
// gift code window is told of the failure either way.
void Items::refuseGiftCode(const std::string& reason) {
    if (!reason.empty()) root_.alert(reason);
    if (gc_w) gc_w->itemFail();
}

}  // namespace pomvale::items

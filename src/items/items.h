#pragma once

#include "catalog/packs.h"
#include "items/lottery/lottery.h"
#include "items/pet/pet_home.h"
#include "items/rare_slots/rare_slots.h"
#include "items/tasks/tasks.h"
#include "platform/display/node.h"

namespace pomvale::items {

class calendar;
class giftcode_w;
class items_table;
class rcode;

enum class ShopKind { Coins, SellXP };

/// The feature that spends coins and handles what the player owns: shop, outfit editor, packs, codes and slots. It
/// fills in the shell's doors to them, opens their windows, and hears the answers that may outlive a window.
class Items {
public:
    explicit Items(shell::GameRoot& root);

    Tasks tasks;
    Lottery lottery;
    RareSlots rareSlots;
    PetHome pets;

    /// The packs that the player owns, in the catalogue's order.
    std::vector<const catalog::ItemPack*> hasItemPack();

    /// Takes the place of the shop selector.
    void openShop(ShopKind kind);
    /// Puts the outfit editor in the place of the unpack overlay.
    void unpackCancel(Node& overlay);
    /// Lets the player pick an item to throw away.
    void itemRemoveSelector();

    void openCalendar();
    void closeCalendar();

private:
    void fillDoors();
    void listenToCoreRoom();
    void openItemWindow();
    Node& addItemWindow();
    void openSellXP();
    void entergc();
    void gcore_btn_press();
    void showWelcomeSet();
    void itemDeleted(const std::string& id);
    void showChest(const std::string& ids);
    void refuseGiftCode(const std::string& reason);

    Scope scope_;
    shell::GameRoot& root_;
    Ref<Node> shopsel_w;
    Ref<items_table> cirs;
    Ref<giftcode_w> gc_w;
    Ref<rcode> gcore;
    Ref<calendar> calendar_w;
};

}  // namespace pomvale::items

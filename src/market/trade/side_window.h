#pragma once

#include <functional>
#include <optional>

#include "figure/item_picture.h"
#include "market/trade/side_background.h"
#include "platform/audio/sound_name.h"
#include "protocol/rooms/market_trade.h"
#include "ui/button.h"
#include "ui/item_options.h"
#include "ui/panel.h"

namespace pomvale::market::trade {

using protocol::market::trade::Stack;
using protocol::market::trade::Stacks;

/// What a side window asks of the room that holds it.
struct SideWindowHost {
    /// The own offer changed: send it, and show it.
    std::function<void(const Stacks&)> updateTradeItems;
    Action lockTrade, unlockTrade;
    /// Opens the item picker on the player's own items; the answer is an id, or nothing when it was closed.
    std::function<void(std::function<void(const std::optional<std::string>&)>)> pickItem;
    /// How many of the item the player's vault holds now.
    std::function<int(std::string_view)> vaultCount;
    /// The stacks that the other window shows, for the hand-over.
    std::function<Stacks()> otherItems;
    std::function<void(SoundName)> play;
};

/// One side of a face-to-face trade: the player's own offer, built from its vault and locked here, or the partner's
/// offer as the room reports it. The left window has position 1, the right one -1; the layout mirrors with it. Every
/// change of the own offer goes to the host, which sends it; the locks follow the room's word only.
class tradeside_w_639 : public Node {
public:
    tradeside_w_639(Place place, SideWindowHost host);

    void setHost(SideWindowHost host) { host_ = std::move(host); }
    void init(int position, const std::string& title);
    void mine();
    /// The player gave consent: the unlock button goes, also where the lock has yet to bring it.
    void consented();
    void updateItems(Stacks stacks);
    void lock();
    void unlock();
    void takeItems();
    void switchItems();
    void giveItems();
    /// A picker answer, or the option panel: one more or one fewer of the item.
    void updateItem(const std::string& id, int change);

    const Stacks& itemlist() const { return itemlist_; }
    bool locked() const { return locked_; }
    bool ismine() const { return ismine_; }

    /// Where the window stands while it is shown, and where it waits off the screen.
    double homeX() const;
    double awayX() const;

    static constexpr double kWidth = 130;
    static constexpr Millis kButtonDelay = 1200ms;

    tradewnbg_640 bg;
    Text title_txt;
    Node itemcont{at("itemcont")};
    Text nothing;
    ui::Button add_btn{at("add_btn"), "Add item", {.size = {96, 26}, .color = theme::kSecond}};
    ui::Button lock_btn{at("lock_btn"), "Lock", {.size = {96, 26}}};
    ui::Button unlock_btn{at("unlock_btn"), "Unlock", {.size = {96, 26}, .color = theme::kDanger}};
    ui::itemoptions_643 itemoptions{at("itemoptions")};

private:
    void dispItems(const Stacks& stacks);
    void placeButtons(std::size_t shown);
    void item_over(const std::string& id, double y);
    void lock_click();
    void unlock_click();
    void enableLock();
    void enableUnlock();

    SideWindowHost host_;
    Stacks itemlist_;
    std::vector<Ref<figure::outfit_disp>> item_mcs;
    std::optional<std::string> selected_item;
    bool locked_ = false;
    bool ismine_ = false;
    int mypos = 1;
    Timer buttonTimer_;
};

}  // namespace pomvale::market::trade

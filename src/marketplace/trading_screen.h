#pragma once

#include <array>
#include <optional>
#include <vector>

#include "catalog/item_categories.h"
#include "figure/category_selector.h"
#include "marketplace/dealing.h"
#include "marketplace/marketplace_chat.h"
#include "marketplace/staff_line.h"
#include "marketplace/traders.h"
#include "protocol/rooms/marketplace.h"
#include "shell/players/player_list.h"
#include "shell/screen.h"
#include "shell/windows/broadcast_banner.h"

namespace pomvale::marketplace {

class Marketplace;

/// The title of the screen; its second frame, in the Plus rooms, adds the pass.
struct MarketplaceTitle : Node {
    explicit MarketplaceTitle(Place place) : Node(std::move(place)) {}

    void setPlus(bool plus);
    int currentFrame() const override { return plus_ ? 2 : 1; }

    Text title_txt{at("title_txt"), theme::kTitle.left(), "Marketplace"};
    Picture pass{at("pass", 0, -2), "items/other/tradingpass"_art, {30, 30}};

private:
    bool plus_ = false;
};

/// The trading marketplace on the root's frame 10. The screen keeps the room's frame (title, sector, banner and
/// category selector, the way back) and the traders present with their list and counter; its parts (`TradingPart`)
/// own the rest: the deals, the chat, and what the staff and the server say. The room decides; the screen shows and
/// asks.
class TradingScreen : public shell::Screen {
public:
    TradingScreen(Place place, shell::GameRoot& root, Marketplace& marketplace);

    void enter() override;
    void leave() override;

    // What the parts share: the room and the traders present, the player among them.
    void send(protocol::Message message) const;
    const std::vector<TraderRecord>& traders() const { return traders_; }
    /// The member of that id, or null.
    const TraderRecord* trader(std::int64_t mpid) const;
    TraderRecord* traderOf(std::int64_t mpid);
    /// The index of the member's record in `traders()`.
    std::optional<std::size_t> getIdByMPID(std::int64_t mpid) const;
    std::int64_t myTraderID() const { return myTraderID_; }

    bool isTrading() const { return dealing.isTrading(); }
    bool doingTrade() const { return dealing.doingTrade(); }

private:
    void handleMarketMessages(const protocol::Message& message);
    void showOnline();
    void traderJoined(const TraderRecord& record);
    void joinSuccess(std::int64_t ownId, const std::string& list);
    void userLeft(std::int64_t id);
    void leaveMarket_press();
    void broadcastLoaded();

    Marketplace& mp_;
    std::vector<TraderRecord> traders_;
    std::int64_t myTraderID_ = -1;

public:
    Flipbook bg{at("bg"), {"marketplace/hall"_art, "marketplace/hall_plus"_art}};
    ui::Button back_btn{
        at("back_btn", 48, 26), "Back", {.size = {76, 30}, .color = theme::kSecond, .icon = "ui/arrow_left"_art}};
    MarketplaceTitle title{at("title", 96, 26)};
    Text sector_txt{at("sector_txt", 0, 26), theme::kLabel.left()};
    Text online_txt{at("online_txt", 592, 20), theme::kSmallLabel.right(), "ONLINE TRADERS 0"};
    /// The banner and the selector share a place; the selector lies on top, so that hovering it brings it forward.
    shell::mrbroadcast_636 broadcast_disp;
    figure::catselector_1074 catselector{at("catselector", 230, 62),
                                         [this](const catalog::EnabledCats& cats) { dealing.itemcatsUpdate(cats); }};
    Dealing dealing{*this, root};
    Text traders_heading{at("", 527, 62), theme::kLabel, "Traders"};
    shell::players_disp_992 traders_list;
    MarketplaceChat chat{*this, root};
    StaffLine staff{*this, root, mp_};
    /// The windows of a deal, above everything else of the screen.
    Node windows{at("windows")};

private:
    std::array<TradingPart*, 3> parts_{&dealing, &chat, &staff};
};

}  // namespace pomvale::marketplace

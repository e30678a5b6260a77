/*
 * Builds the rows of market buttons and takes a click on one of them to a join. The constructor
 * files the entries by room id, then asks for the listing of each feature whose join function is
 * set. The answers enable the entries and record the player counts in `online_`, which both kinds
 * of room share. A click checks the pass, the recorded count and the day's deals, and either ends
 * in an alert or puts up the wait mark and starts the join. The counts are asked for once, so the
 * checks work with the numbers of that moment.
 */
#include "multiplayer/rooms/market_section.h"

#include "multiplayer/rooms/room_entry.h"
#include "protocol/rooms/market.h"
#include "protocol/rooms/marketplace.h"
#include "shell/game_root.h"

namespace pomvale::multiplayer {
namespace {

constexpr Point kFirstRoom{-126, 26};
// The steps from button to button and from row to row. The fifth button of a row stands at x =
// -126 + 4 * 89 = 230, the fourth row at y = 26 + 3 * 30 = 116.
constexpr Size kPitch{89, 30};
constexpr double kCaptionX = -272;
constexpr Millis kNoteFade = 300ms;
constexpr Millis kNoteLeastTime = 2s;

struct Room {
    const char* name;
    const char* title;
};

struct Row {
    const char* caption;
    /// What the buttons' instance names end in.
    const char* suffix;
    std::vector<Room> rooms;
    /// A row of marketplaces, and which kind.
    bool marketplaces = false;
    // Read only where `marketplaces` is set.
    bool plus = false;
};

std::vector<Row> rows() {
    return {
        {"Marketplace",
         "_btn",
         {{"mp_a", "Sector A"}, {"mp_b", "Sector B"}, {"mp_c", "Sector C"}, {"mp_d", "Sector D"}, {"mp_e", "Sector E"}},
         true},
        {"Marketplace Plus",
         "_btn",
         {{"mpplus_a", "Plus A"},
          {"mpplus_b", "Plus B"},
          {"mpplus_c", "Plus C"},
          {"mpplus_d", "Plus D"},
          {"mpplus_e", "Plus E"}},
         true,
         true},
        {"Market rooms", "", {{"mr_a", "Room A"}, {"mr_b", "Room B"}, {"mr_c", "Room C"}, {"mr_d", "Room D"}}},
        {"Banks and bidding", "", {{"bk_a", "Coins"}, {"bk_b", "Items"}, {"br_a", "Bids A"}, {"br_b", "Bids B"}}},
    };
}

}  // namespace

// The pass is looked up once, here. The marks and the checks on a click go by that answer for as
// long as the section lives.
MarketSection::MarketSection(Place place, shell::GameRoot& root, std::function<void(Point)> waitAt,
                             std::function<void(bool joined)> done)
    : Node(std::move(place)),
      root_(root),
      waitAt_(std::move(waitAt)),
      done_(std::move(done)),
      hasTradingPass_(root.wallet.hasItem(protocol::market::kTradingPass)) {
    const bool hasTradingPass = hasTradingPass_;
    Point next = kFirstRoom;
    for (const Row& row : rows()) {
        rooms_.add<Text>("", {kCaptionX, next.y}, theme::kSectionCaption.left(), row.caption);
        for (const auto& [name, title] : row.rooms) {
            auto& entry = rooms_.add<RoomEntry>("", next, name, title, Art{}, std::string(name) + row.suffix);
            if (row.marketplaces) {
                // The sector is the letter after the last "_" of the button's name.
                const std::string sector(std::string_view(name).substr(std::string_view(name).rfind('_') + 1));
                // For "mpplus_c" the sector is "c". The listing and `selectMarketplace()` find the
                // entry by this id, so it has to come from the same `roomId()` as theirs.
                marketplaces_[protocol::marketplace::roomId(sector, row.plus)] = &entry;
                // Takes copies, because `sector` and `row` are gone by the time of a click.
                entry.button.onClick([this, sector, plus = row.plus] { selectMarketplace(sector, plus); });
            }
            const auto listed =
                std::ranges::find(protocol::market::kRooms, name, &protocol::market::ListedRoom::button);
            // An entry of the market rows without a match gets no id and no click handler, and no
            // listing enables it, so it stays dimmed as its constructor left it.
            if (listed != protocol::market::kRooms.end()) {
                const std::string id(listed->id);
                marketRooms_[id] = &entry;
                entry.button.onClick([this, id] { selectMarketRoom(id); });
            }
            next.x += kPitch.width;
        }
        next = {kFirstRoom.x, next.y + kPitch.height};
    }
    // Only a listing enables entries. A feature without its join function is not listed, so its
    // buttons stay disabled and no click gets to the missing function. One such feature is enough
    // to show the "Not open yet" note.
    if (root_.features.market.joinMarketRoom) listMarketRooms();
    if (root_.features.marketplace.joinMarketPlace) listMarketplaces();
    closed_txt.visible = !root_.features.market.joinMarketRoom || !root_.features.marketplace.joinMarketPlace;

    hastradingpass.visible = hasTradingPass;
    notpass.visible = !hasTradingPass;
    notpass.colors = ColorMatrix::saturation(0);
    notpass.onOver([this] { showTPassNote(); });
    pass_txt.setText(hasTradingPass ? "Trading Pass" : "No pass");
    tp.visible = false;
}

void MarketSection::listMarketRooms() {
    constexpr int kListed = 20;
    root_.client.rooms.listRooms(
        *this, protocol::market::kRoomType, kListed,
        [this](const std::vector<net::RoomInfo>& rooms) {
            // Has to come before the counts: `enable()` writes 0 and switches the button on, while
            // `showCount()` writes the real number and switches a full room off again. The other
            // way round, the counts would be lost and full rooms would open.
            for (const auto& [id, entry] : marketRooms_) entry->enable();
            for (const auto& [id, onlineUsers] : rooms) {
                const auto entry = marketRooms_.find(id);
                if (entry == marketRooms_.end()) continue;
                // Kept for the check in `selectMarketRoom()`. A room that the listing does not
                // name gets no record, and so is not taken for crowded.
                online_[id] = onlineUsers;
                // `std::cmp_greater_equal` compares by value even if one side is unsigned.
                entry->second->showCount(onlineUsers, std::cmp_greater_equal(onlineUsers, protocol::market::kCapacity));
            }
        },
        [this](const net::Error& error) { root_.alert(error.message); });
}

// Without the pass, a room is refused once its recorded count reaches `kPassMembers`, or once the
// day's deals reach `kPassDeals`. While the account has no stats, the deals count as 0. With the
// pass, neither limit is applied here.
void MarketSection::selectMarketRoom(const std::string& id) {
    namespace wire = protocol::market;
    const auto online = online_.find(id);
    const int dealsToday = root_.account.stats ? root_.account.stats->market.deals_today : 0;
    if (!hasTradingPass_ && online != online_.end() && std::cmp_greater_equal(online->second, wire::kPassMembers))
        return root_.alert(std::string(wire::kNeedPassCrowded));
    if (!hasTradingPass_ && dealsToday >= wire::kPassDeals) return root_.alert(std::string(wire::kNeedPassDeals));
    // The position is relative to `rooms_`, while the wait mark belongs to the window around this
    // section, so it is passed on in stage coordinates. The mark goes up before the join starts,
    // so that `done_` finds it in place even if the join ends at once.
    waitAt_(rooms_.toStage(marketRooms_.at(id)->position()));
    root_.features.market.joinMarketRoom(id, done_);
}

void MarketSection::listMarketplaces() {
    constexpr int kListed = 20;
    root_.client.rooms.listRooms(
        *this, protocol::marketplace::kRoomType, kListed,
        [this](const std::vector<net::RoomInfo>& rooms) {
            // As with the market rooms, all entries are opened at 0 first, and the listed ones
            // then get their count or are closed as full.
            for (const auto& [id, entry] : marketplaces_) entry->enable();
            for (const auto& [id, onlineUsers] : rooms) {
                const auto entry = marketplaces_.find(id);
                if (entry == marketplaces_.end()) continue;
                online_[id] = onlineUsers;
                entry->second->showCount(onlineUsers,
                                         std::cmp_greater_equal(onlineUsers, protocol::marketplace::kCapacity));
            }
        },
        // A server without marketplaces leaves them dimmed.
        [this](const net::Error&) { closed_txt.visible = true; });
}

// Refuses in a fixed order, and the first reason that fits is the one shown: a Plus sector without
// the pass, then a crowded one, then too many deals today. A crowded Plus sector is thus refused
// for being Plus.
void MarketSection::selectMarketplace(const std::string& sector, bool plus) {
    namespace wire = protocol::marketplace;
    const std::string id = wire::roomId(sector, plus);
    const int dealsToday = root_.account.stats ? root_.account.stats->market.deals_today : 0;
    if (!hasTradingPass_) {
        const auto online = online_.find(id);
        if (plus) return root_.alert(std::string(wire::kNeedPassPlus));
        if (online != online_.end() && std::cmp_greater_equal(online->second, wire::kPassMembers))
            return root_.alert(std::string(wire::kNeedPassCrowded));
        if (dealsToday >= wire::kDealsPerDay) return root_.alert(std::string(wire::kNeedPassDeals));
    }
    waitAt_(rooms_.toStage(marketplaces_.at(id)->position()));
    root_.features.marketplace.joinMarketPlace(sector, plus, done_);
}

// Fades the note in over 300 ms and leaves it alone until the 2 s timer has run. From then on it
// looks at the pointer in each frame, and fades the note out once the pointer is outside its box.
// Moving the pointer off early therefore does not cut the note short.
void MarketSection::showTPassNote() {
    if (tp.visible) return;
    tp.visible = true;
    tp.alpha = 0;
    tp.tween({{tp.alpha, 1}}, kNoteFade);
    tp.after(kNoteLeastTime, [this] {
        tp.eachFrame([this] {
            if (tp.box().contains(tp.pointer())) return;
            tp.restart();
            // The note stays visible until the fade is over, so a new hover during it is turned
            // away by the test at the top.
            tp.tween({{tp.alpha, 0}}, kNoteFade, {.done = [this] { tp.visible = false; }});
        });
    });
}

}  // namespace pomvale::multiplayer

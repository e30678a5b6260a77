#include "multiplayer/rooms/market_section.h"

#include "multiplayer/rooms/room_entry.h"

namespace pomvale::multiplayer {
namespace {

constexpr Point kFirstRoom{-126, 26};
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
};

std::vector<Row> rows() {
    return {
        {"Marketplace",
         "_btn",
         {{"mp_a", "Sector A"},
          {"mp_b", "Sector B"},
          {"mp_c", "Sector C"},
          {"mp_d", "Sector D"},
          {"mp_e", "Sector E"}}},
        {"Marketplace Plus",
         "_btn",
         {{"mpplus_a", "Plus A"},
          {"mpplus_b", "Plus B"},
          {"mpplus_c", "Plus C"},
          {"mpplus_d", "Plus D"},
          {"mpplus_e", "Plus E"}}},
        {"Market rooms", "", {{"mr_a", "Room A"}, {"mr_b", "Room B"}, {"mr_c", "Room C"}, {"mr_d", "Room D"}}},
        {"Banks and bidding", "", {{"bk_a", "Coins"}, {"bk_b", "Items"}, {"br_a", "Bids A"}, {"br_b", "Bids B"}}},
    };
}

}  // namespace

MarketSection::MarketSection(Place place, bool hasTradingPass) : Node(std::move(place)) {
    Point next = kFirstRoom;
    for (const Row& row : rows()) {
        rooms_.add<Text>("", {kCaptionX, next.y}, theme::kCaption.left().sized(11), row.caption);
        for (const auto& [name, title] : row.rooms) {
            rooms_.add<RoomEntry>("", next, name, title, Art{}, std::string(name) + row.suffix);
            next.x += kPitch.width;
        }
        next = {kFirstRoom.x, next.y + kPitch.height};
    }

    hastradingpass.visible = hasTradingPass;
    notpass.visible = !hasTradingPass;
    notpass.colors = ColorMatrix::saturation(0);
    notpass.onOver([this] { showTPassNote(); });
    pass_txt.setText(hasTradingPass ? "Trading Pass" : "No pass");
    tp.visible = false;
}

void MarketSection::showTPassNote() {
    if (tp.visible) return;
    tp.visible = true;
    tp.alpha = 0;
    tp.tween({{tp.alpha, 1}}, kNoteFade);
    tp.after(kNoteLeastTime, [this] {
        tp.eachFrame([this] {
            if (tp.box().contains(tp.pointer())) return;
            tp.restart();
            tp.tween({{tp.alpha, 0}}, kNoteFade, {.done = [this] { tp.visible = false; }});
        });
    });
}

}  // namespace pomvale::multiplayer

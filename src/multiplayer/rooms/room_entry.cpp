/*
 * Builds a room's button, count and icon, and switches them between waiting, open and full. An
 * entry starts disabled; `enable()` opens it with a count of 0, and `showCount()` then writes the
 * real number. That order is required, since `enable()` resets the count and `showCount()` can
 * close a button but not open one.
 */
#include "multiplayer/rooms/room_entry.h"

#include "ui/theme.h"

namespace pomvale::multiplayer {
namespace {

constexpr double kUnlistedAlpha = 0.6;

struct Layout {
    Size size;
    TextStyle titleStyle;
    Point title, stick;
    double titleWidth;
};

constexpr Layout kCard{{176, 54}, theme::kSubheading.left(), {-34, -10}, {-28, 9}, 116};
constexpr Layout kSmall{{84, 25}, theme::kSmall.left(), {-36, -1}, {19, -1}, 50};

const Layout& layoutFor(const Art& emblem) {
    return emblem ? kCard : kSmall;
}

}  // namespace

// `emblem` is copied into `emblem_`, not moved, because the initialisers after it still choose the
// layout by it.
RoomEntry::RoomEntry(Place place, const std::string& name, std::string title, Art emblem, std::string buttonName)
    : Node(std::move(place)),
      button(at(buttonName.empty() ? name + "_btn" : buttonName), "",
             {.size = layoutFor(emblem).size, .color = theme::kWhite}),
      emblem_(button.at("", -60, -1), emblem, {38, 38}),
      title_(button.at("title", layoutFor(emblem).title), layoutFor(emblem).titleStyle, std::move(title),
             {.width = layoutFor(emblem).titleWidth}),
      stick_(at(name + "_stick", layoutFor(emblem).stick), "rooms/stick"_art, {12, 14}),
      txt_(at(name + "_txt", stick_.x + 8, stick_.y), theme::kSmall.left().colored(theme::kCardLettering), "-") {
    disable();
}

void RoomEntry::disable() {
    button.setEnabled(false);
    button.alpha = stick_.alpha = txt_.alpha = kUnlistedAlpha;
}

void RoomEntry::enable() {
    button.setEnabled(true);
    txt_.setNumber(0);
}

void RoomEntry::showCount(int onlineUsers, bool full) {
    if (full) disable();
    const Color color = full ? theme::kFull : theme::kCardLettering;
    txt_.setNumber(onlineUsers);
    txt_.setColor(color);
    stick_.colors = ColorMatrix::tint(color);
    // Undoes part of `disable()` for a full room: its number and icon return to full strength
    // while the button stays off.
    stick_.alpha = txt_.alpha = 1;
}

}  // namespace pomvale::multiplayer

#pragma once

#include <array>
#include <functional>

#include "net/object_store.h"
#include "ui/panel.h"
#include "ui/window.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::troll {

/// A player picked to be trolled.
struct Victim {
    std::string uid;
    std::string name;
};

/// One player of the list. Frame 1 is empty and hidden, frame 2 shows a player.
class TrollSlot : public ui::Panel {
public:
    explicit TrollSlot(Place place);

    void fill(Victim target);
    int currentFrame() const override { return visible ? 2 : 1; }
    const Victim& target() const { return target_; }

    Picture face{at("", -118, 0), "menu/troll"_art, {26, 26}};
    Text name_txt{at("name_txt", -98, 0), theme::kBody.left()};
    ui::Button connect_btn{at("connect_btn", 88, 0), "Troll", {.size = {76, 26}, .color = theme::kDanger}};

private:
    Victim target_;
};

/// Where a troller picks a victim: up to four players who are in a run of their own right now. Page 1 lists them,
/// page 2 waits while the troll is set up.
class troll_window : public ui::Window {
public:
    static constexpr int kSlots = 4;

    troll_window(Place place, shell::GameRoot& root);

    /// The troll could not be set up: the list comes back, fresh.
    void handleTrollError() { showPage(1); }
    int currentFrame() const override { return page1.visible ? 1 : 2; }

    /// The player picked a victim.
    std::function<void(const Victim& target)> picked;
    /// The player gave up waiting.
    std::function<void()> cancelled;

private:
    void showPage(int page);
    void loadTrollables();
    void updatePlayers(const std::vector<net::Record>& rows);

    shell::GameRoot& root_;
    Timer normalize_to;

    Node page1{at("")};
    Text intro_txt{page1.at("intro_txt", 0, -88), theme::kBody.colored(theme::kMuted),
                   "Pick a player, and drop a box in their way!"};
    Text empty_txt{page1.at("empty_txt", 0, 0), theme::kBody.colored(theme::kMuted), "Nobody is running right now."};

public:
    TrollSlot p0{page1.at("p0", 0, -52)};
    TrollSlot p1{page1.at("p1", 0, -14)};
    TrollSlot p2{page1.at("p2", 0, 24)};
    TrollSlot p3{page1.at("p3", 0, 62)};
    const std::array<TrollSlot*, kSlots> slots{&p0, &p1, &p2, &p3};
    ui::Button refresh_btn{page1.at("refresh_btn", -60, 108), "Refresh", {.size = {100, 28}, .color = theme::kSecond}};
    ui::Button close_btn{page1.at("close_btn", 60, 108), "Close", {.size = {100, 28}, .color = theme::kPaper}};

    Node page2{at("")};
    ui::Spinner spinner{page2.at("spinner", 0, -30)};
    Text connecting_txt{page2.at("connecting_txt", 0, 20), theme::kSubheading};
    ui::Button cancel_btn{page2.at("cancel_btn", 0, 80), "Cancel", {.size = {100, 28}, .color = theme::kPaper}};
};

}  // namespace pomvale::troll

#pragma once

#include <array>

#include "platform/display/clip.h"
#include "ui/panel.h"
#include "ui/scroll_view.h"

namespace pomvale::items {

/// A lottery ticket as the core room tells it.
struct Ticket {
    std::string num;
    /// Empty while the ticket is free.
    std::string pot;
};

/// One ticket: frame 1 free, frame 2 in a pot, whose id it shows. Its number stands in five boxes, a digit to each.
class lotteryticket : public Node {
public:
    static constexpr Size kSize{130, 60};

    lotteryticket(Place place, const Ticket& ticket);

    int currentFrame() const override { return face.currentFrame(); }

    Flipbook face{at("face"), {"lottery/ticket"_art, "lottery/ticket_used"_art}};
    Text pot_txt{at("pot_txt", 0, 18), theme::kSmallLabel};

private:
    std::vector<Ref<Text>> chars_;
};

/// The player's tickets, four to a row: the free ones first, then those in pots, a little apart.
class ticketlist_1347 : public Node {
public:
    explicit ticketlist_1347(Place place);

    /// Shows the tickets, and tells how many of them are free.
    int dispTickets(std::vector<Ticket> tickets);

    ui::ScrollView bg{at("bg", -kWidth / 2, -kHeight / 2), {kWidth, kHeight}, "cont"};
    ui::Spinner loadgr{at("loadgr")};
    Text notickets{at("notickets"),
                   theme::kBody.colored(theme::kMuted),
                   "You have no tickets yet.\nSell rare items to get some!",
                   {.width = 300, .wrap = true}};

private:
    static constexpr double kWidth = 580, kHeight = 214;
};

}  // namespace pomvale::items

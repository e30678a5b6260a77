/*
 * Lays out the player's tickets in a scrolling grid, the free ones above those in pots.
 * dispTickets() rebuilds the whole grid on each call, places the tickets through slotOf() and then
 * fits the scroll height to the last row.
 */
#include "items/lottery/ticket_list.h"

#include <algorithm>

#include <fmt/format.h>

#include "protocol/rooms/lottery.h"

namespace pomvale::items {
namespace {

constexpr int kPerRow = 4;
constexpr double kColumnPitch = 140, kRowPitch = 66;
/// Between the last row of free tickets and the first of those in pots.
constexpr double kGroupGap = 70;
constexpr double kFirstColumn = -210;
constexpr double kDigitPitch = 19;

// Index 5 with top 0 falls in column 1 of row 1, at (-70, 66).
Point slotOf(std::size_t index, double top) {
    return {kFirstColumn + kColumnPitch * static_cast<double>(index % kPerRow),
            top + kRowPitch * static_cast<double>(index / kPerRow)};
}

}  // namespace

lotteryticket::lotteryticket(Place place, const Ticket& ticket) : Node(std::move(place)) {
    const bool inPot = !ticket.pot.empty();
    face.gotoAndStop(inPot ? 2 : 1);
    pot_txt.setText(inPot ? "in pot " + ticket.pot : "free");
    for (std::size_t i = 0; i < protocol::lottery::kTicketDigits; ++i) {
        // Index 2 stands in the middle, so five digits run from -38 to 38. A shorter number leaves
        // its last boxes blank.
        const double offset = (static_cast<double>(i) - 2) * kDigitPitch;
        const std::string digit = i < ticket.num.size() ? ticket.num.substr(i, 1) : "";
        chars_.emplace_back(add<Text>(fmt::format("char_txt{}", i), {offset, -6}, theme::kCardHeading, digit));
    }
}

ticketlist_1347::ticketlist_1347(Place place) : Node(std::move(place)) {
    notickets.visible = false;
}

int ticketlist_1347::dispTickets(std::vector<Ticket> tickets) {
    // An empty pot sorts before any id, so free tickets come first. The loop needs this:
    // lastFreeRow must be final before the first ticket in a pot is placed.
    std::ranges::stable_sort(tickets, {}, &Ticket::pot);
    bg.content.removeAdded();
    // The list's own frame of reference has 0 at the middle of its first row.
    const double originX = kWidth / 2 - ui::ScrollView::kBarRoom / 2, originY = lotteryticket::kSize.height / 2 + 4;
    std::size_t free = 0, inPots = 0;
    double lastFreeRow = 0;
    for (const Ticket& ticket : tickets) {
        if (ticket.pot.empty()) lastFreeRow = slotOf(free, 0).y;
        const bool isFree = ticket.pot.empty();
        const Point slot = isFree ? slotOf(free++, 0) : slotOf(inPots++, free > 0 ? lastFreeRow + kGroupGap : 0);
        bg.content.add<lotteryticket>(fmt::format("ticket{}", free + inPots - 1), slot + Point{originX, originY},
                                      ticket);
    }
    // With 5 free tickets and 2 in pots, the last free row is at 66 and the pot row at 136, so the
    // content height is 136 + 34 + 30 + 4 = 204.
    const double lastRow =
        inPots > 0 ? slotOf(inPots - 1, free > 0 ? lastFreeRow + kGroupGap : 0).y : (free > 0 ? lastFreeRow : -originY);
    bg.setContentHeight(tickets.empty() ? 0 : lastRow + originY + lotteryticket::kSize.height / 2 + 4);
    bg.scrollTo(0);
    loadgr.visible = false;
    notickets.visible = tickets.empty();
    return static_cast<int>(free);
}

}  // namespace pomvale::items

#pragma once

#include <array>

#include "protocol/shape.h"

/// The lottery: tickets come from selling rare items, and go into one of six pots, each drawn at a fixed hour. The core
/// room tells tickets and pots; a ticket is put into a pot through the web service (protocol/web/lottery.h).
namespace pomvale::protocol::lottery {

/// Three weekly pots ("w"), drawn on Saturdays, and three monthly ones ("m"), drawn on the 1st.
inline constexpr std::array<std::string_view, 6> kPotIds{"aw", "bw", "cw", "am", "bm", "cm"};
/// Every draw is at this hour, UTC.
inline constexpr int kDrawHourUtc = 13;
inline constexpr std::size_t kTicketDigits = 5;

inline constexpr bool isMonthly(std::string_view pot) {
    return pot.size() == 2 && pot[1] == 'm';
}

// To the core room.
inline constexpr Shape<> kGetMyTickets{"gey_my_tickets"};
inline constexpr Shape<> kGetPots{"get_pots"};

// From the core room.
/// Empty, or the player's tickets as JSON `{"num": N, "pot": ""}` joined by ";": a free ticket has the empty pot.
inline constexpr Shape<Text> kHereIsYourTicket{"here_is_your_ticket"};
/// A JSON object from each pot id to `{"n": name, "tip": tickets in it, "mtip": the player's tickets in it}`.
inline constexpr Shape<Text> kHerePots{"here_pots"};

}  // namespace pomvale::protocol::lottery

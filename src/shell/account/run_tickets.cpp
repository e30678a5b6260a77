/*
 * Holds at most one ticket from the core room: a join asks for one, the answer fills the slot, and
 * taking it empties the slot and asks for the next.
 */
#include "shell/account/run_tickets.h"

#include <charconv>

#include "protocol/rooms/core.h"
#include "shell/account/account_record.h"
#include "shell/account/core_room.h"

namespace pomvale::shell {

namespace core = protocol::core;

RunTickets::RunTickets(Scheduler& scheduler, AccountRecord& account, CoreRoom& core)
    : scope_(scheduler), account_(account), core_(core) {
    core_.joined.connect(scope_, [this] { ask(); });
    core_.on(scope_, core::kRunTicket, [this](protocol::Integer id, const std::string& seedText) {
        std::uint64_t seed = 0;
        const auto [end, error] = std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed);
        // The whole text must be a decimal number that fits 64 bits. After "12x", "-1" or an empty
        // text the slot stays as it was.
        if (error == std::errc() && end == seedText.data() + seedText.size()) ready_ = Ticket{id, seed};
    });
}

std::optional<RunTickets::Ticket> RunTickets::take() {
    if (account_.isGuest()) return std::nullopt;
    // The slot has to be emptied before `ask` runs, which sends nothing while a ticket is ready.
    std::optional<Ticket> taken = std::exchange(ready_, std::nullopt);
    ask();
    return taken;
}

void RunTickets::ask() {
    if (!account_.isGuest() && !ready_) core_.send(core::kGetRunTicket(), "");
}

}  // namespace pomvale::shell

// The lottery's tickets and pots as the core room tells them, and the news of a win.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "protocol/rooms/core.h"
#include "protocol/rooms/lottery.h"
#include "server/backend.h"
#include "server/rooms/core_room.h"
#include "server/store/lottery.h"

namespace pomvale::server {
namespace {

using namespace protocol::lottery;
using protocol::Message;
using protocol::Text;

// The result is a row of JSON objects with semicolons between them, not a JSON array: two tickets
// give {"num":...,"pot":...};{"num":...,"pot":...}. No tickets give an empty text.
Text ticketList(const std::vector<lottery::Ticket>& tickets) {
    Text list;
    for (const lottery::Ticket& ticket : tickets) {
        if (!list.empty()) list += ';';
        list += nlohmann::json{{"num", ticket.number}, {"pot", ticket.pot}}.dump();
    }
    return list;
}

Text potList(Transaction& tx, AccountId account) {
    // Starting from an explicit object matters for the empty case: a default json value would dump
    // as null and not as {}.
    nlohmann::json pots = nlohmann::json::object();
    // Each pot id gets an entry, even if nobody holds a ticket for it. The counts are all read in
    // the caller's transaction.
    for (const std::string_view pot : kPotIds) {
        const lottery::PotCounts counts = lottery::counts(tx, account, pot);
        pots[std::string(pot)] = {{"n", lottery::potName(pot)}, {"tip", counts.tickets}, {"mtip", counts.mine}};
    }
    return pots.dump();
}

/// Runs `work(Transaction&, AccountId)` after the due draws, and sends the message that it returns.
void answerAfterDraws(Member& owner, auto work) {
    owner.transact(
        [work, account = owner.player().id, seed = owner.backend().random()](Transaction& tx) -> Message {
            // The draws come first in the same transaction, so the tickets and pots in the answer
            // are those left after them. The seed was taken from the backend's generator before
            // the transaction began.
            lottery::drawDue(tx, seed);
            return work(tx, account);
        },
        [&owner](const Message& answer) { owner.send(answer); }, alertOnFailure(owner));
}

}  // namespace

bool handleLottery(Member& owner, const Message& message) {
    // Both requests share answerAfterDraws, so asking for tickets or pots is enough to run a draw
    // that has fallen due.
    return kGetMyTickets.match(message, [&] {
        answerAfterDraws(owner, [](Transaction& tx, AccountId account) {
            return kHereIsYourTicket(ticketList(lottery::ticketsOf(tx, account)));
        });
    }) || kGetPots.match(message, [&] {
        answerAfterDraws(owner, [](Transaction& tx, AccountId account) { return kHerePots(potList(tx, account)); });
    });
}

// The core room calls this when its owner joins. Drawing and collecting share one transaction, so
// a win from a draw made just now is told at once.
void tellLotteryWins(Member& owner) {
    owner.transact(
        [account = owner.player().id, seed = owner.backend().random()](Transaction& tx) {
            lottery::drawDue(tx, seed);
            // Taking the wins is part of the transaction, while the alerts are sent after it.
            return lottery::takeUntoldWins(tx, account);
        },
        [&owner](const std::vector<lottery::Win>& wins) {
            // Each win gets an alert of its own, and an empty list sends nothing.
            for (const lottery::Win& win : wins) {
                owner.send(protocol::core::kAlert(fmt::format("You won the lottery!\nThe pot \"{}\" gave you: {}",
                                                              lottery::potName(win.pot), win.item)));
            }
        },
        alertOnFailure(owner));
}

}  // namespace pomvale::server

/*
 * Keeps a row for each account with its tickets, its streak and the UTC day of its last visit.
 * `visit` compares that day with today to decide on a grant, and writes the row. `spin` takes its
 * ticket from the same row, so an account that has never visited is refused.
 */
#include "server/store/rare_slots.h"

#include <algorithm>

#include "protocol/rooms/rare_slots.h"
#include "server/refusal.h"
#include "server/store/vault.h"

namespace pomvale::server::rare_slots {
namespace {

using protocol::rare_slots::kStreakRewards;

constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::string_view kMysteryItem = "mysteryitem";

std::int64_t dayOf(std::int64_t now) {
    return now / kSecondsPerDay;
}

/// The streak's day that follows a visit on day `streak` of it.
std::int64_t following(std::int64_t streak) {
    // A first visit stores streak 0, which counts as day 1: the day after it is 2, just as after a
    // stored 1.
    return std::max<std::int64_t>(streak, 1) + 1;
}

}  // namespace

std::int64_t grantOf(std::int64_t streak) {
    // A streak of 0 or less earns the first reward, and one longer than the ladder keeps earning
    // the last.
    const std::int64_t day = std::clamp<std::int64_t>(streak, 1, std::size(kStreakRewards));
    return kStreakRewards[day - 1];
}

Visit visit(Transaction& tx, AccountId account) {
    const std::int64_t today = dayOf(tx.now);
    Rows rows = tx.db.query("SELECT tickets, streak, last_day FROM rare_slot_visits WHERE account = ?", account);
    Visit seen{
        .tickets = 0, .streak = 0, .plus = 0, .promise = 0, .secondsLeft = (today + 1) * kSecondsPerDay - tx.now};
    if (!rows.next()) {
        seen.plus = grantOf(0);
    } else {
        seen.tickets = rows.integer(0);
        seen.streak = rows.integer(1);
        const std::int64_t lastDay = rows.integer(2);
        if (lastDay < today) {
            // If today is day 101, a last visit on day 100 continues the streak, and one on day 99
            // starts it again at 1.
            seen.streak = lastDay == today - 1 ? following(seen.streak) : 1;
            seen.plus = grantOf(seen.streak);
        }
    }
    seen.tickets += seen.plus;
    seen.promise = grantOf(following(seen.streak));
    // Storing today as the last day is what makes a second visit on the same day grant nothing.
    tx.db.execute(
        "INSERT INTO rare_slot_visits (account, tickets, streak, last_day) VALUES (?1, ?2, ?3, ?4)"
        " ON CONFLICT DO UPDATE SET tickets = ?2, streak = ?3, last_day = ?4",
        account, seen.tickets, seen.streak, today);
    return seen;
}

Spin spin(Transaction& tx, AccountId account, const std::array<std::string, 3>& stops, std::string_view prize) {
    const std::int64_t tickets =
        tx.db.integer("SELECT tickets FROM rare_slot_visits WHERE account = ?", account).value_or(0);
    if (tickets < 1) throw Refusal("No tickets left");
    const bool allAlike = stops[0] == stops[1] && stops[1] == stops[2];
    const bool onePair = !allAlike && (stops[0] == stops[1] || stops[1] == stops[2] || stops[0] == stops[2]);
    if (allAlike) {
        const std::string_view item = stops[0] == kMysteryItem ? prize : std::string_view(stops[0]);
        vault::change(tx, account, {.item = item, .count = 1}, "rare slots");
    }
    // A pair gets its ticket back here but not in the result: from 5 tickets, 5 are stored and 4
    // returned.
    tx.db.execute("UPDATE rare_slot_visits SET tickets = ? WHERE account = ?", tickets - 1 + (onePair ? 1 : 0),
                  account);
    return {stops, tickets - 1};
}

}  // namespace pomvale::server::rare_slots

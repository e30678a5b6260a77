/*
 * Holds the draws as requests come in: drawDue() compares the stored due time of each pot with
 * tx.now, draws the pots that are due and stores their next time. Tickets are rows that issue()
 * adds, put() moves into a pot and a draw deletes. A prize goes into the winner's vault at once,
 * and a row beside it lets takeUntoldWins() tell the player later, once.
 */
#include "server/store/lottery.h"

#include <chrono>
#include <random>

#include "catalog/prize_pool.h"
#include "protocol/rooms/lottery.h"
#include "server/refusal.h"
#include "server/store/vault.h"

namespace pomvale::server::lottery {
namespace {

using namespace std::chrono;
using protocol::lottery::kPotIds;

constexpr std::int64_t kFirstNumber = 10'000, kLastNumber = 99'999;
/// The pot whose prize is always the dog cage.
constexpr std::string_view kDogCagePot = "aw";
constexpr std::string_view kDogCage = "dogcage";

struct Pot {
    std::string_view id;
    std::string_view name;
};

constexpr Pot kPots[] = {{"aw", "Dog Cage"},        {"bw", "Weekly Prize"},  {"cw", "Weekly Surprise"},
                         {"am", "Monthly Jackpot"}, {"bm", "Monthly Prize"}, {"cm", "Monthly Surprise"}};

bool isPot(std::string_view pot) {
    return !potName(pot).empty();
}

sys_seconds drawHourOf(sys_days day) {
    return day + hours(protocol::lottery::kDrawHourUtc);
}

std::string_view prizeOf(std::string_view pot, std::mt19937_64& dice) {
    if (pot == kDogCagePot) return kDogCage;
    // The pool must not be empty, as size() - 1 is the upper bound of the dice.
    const catalog::IdList pool = catalog::prizePool();
    return pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(dice)];
}

void draw(Transaction& tx, std::string_view pot, std::mt19937_64& dice) {
    const std::int64_t tickets = tx.db.integer("SELECT count(*) FROM lottery_tickets WHERE pot = ?", pot).value();
    if (tickets > 0) {
        // The ticket is picked by its place in id order, not by its number, so equal numbers do no
        // harm. With 3 tickets the offset is 0, 1 or 2, and a player who holds 2 of them has 2
        // chances in 3.
        const std::int64_t winning = std::uniform_int_distribution<std::int64_t>(0, tickets - 1)(dice);
        const AccountId winner =
            tx.db
                .integer("SELECT account FROM lottery_tickets WHERE pot = ? ORDER BY id LIMIT 1 OFFSET ?", pot, winning)
                .value();
        const std::string_view item = prizeOf(pot, dice);
        try {
            vault::change(tx, winner, {.item = item, .count = 1}, std::string("lottery ").append(pot));
            tx.db.execute("INSERT INTO lottery_wins (account, pot, item, time) VALUES (?, ?, ?, ?)", winner, pot, item,
                          tx.now);
        } catch (const Refusal&) {
            // A vault that cannot take one more of the prize refuses before it writes anything. The draw stands, so
            // that one full vault cannot hold up every request of the lottery.
        }
        tx.db.execute("DELETE FROM lottery_tickets WHERE pot = ?", pot);
    }
    // Reached for an empty pot too, which would otherwise stay due. Counting from now and not from
    // the old due time turns several missed draws into one.
    tx.db.execute("INSERT OR REPLACE INTO lottery_draws (pot, due) VALUES (?, ?)", pot, nextDraw(pot, tx.now));
}

}  // namespace

std::string_view potName(std::string_view pot) {
    for (const Pot& known : kPots) {
        if (known.id == pot) return known.name;
    }
    return {};
}

std::int64_t nextDraw(std::string_view pot, std::int64_t now) {
    const sys_seconds after{seconds(now)};
    const sys_days today = floor<days>(after);
    if (protocol::lottery::isMonthly(pot)) {
        const year_month_day date{today};
        sys_days first{date.year() / date.month() / 1};
        // On 15 March the draw of 1 March is past, so this gives 1 April; adding the month to year
        // and month together carries December into the next January. `<=` moves on at the very
        // hour of a draw, so a pot just drawn is not due again at once.
        if (drawHourOf(first) <= after) first = sys_days{(date.year() / date.month() + months(1)) / 1};
        return drawHourOf(first).time_since_epoch().count();
    }
    // On a Saturday before the hour this stays on today; from the hour on it goes seven days
    // further.
    sys_days day = today;
    while (weekday(day) != Saturday || drawHourOf(day) <= after) day += days(1);
    return drawHourOf(day).time_since_epoch().count();
}

void drawDue(Transaction& tx, std::uint64_t seed) {
    std::mt19937_64 dice(seed);
    for (const std::string_view pot : kPotIds) {
        const auto due = tx.db.integer("SELECT due FROM lottery_draws WHERE pot = ?", pot);
        // A pot without a due time only gets one here; tickets already in it wait for that hour.
        if (!due) {
            tx.db.execute("INSERT INTO lottery_draws (pot, due) VALUES (?, ?)", pot, nextDraw(pot, tx.now));
        } else if (*due <= tx.now) {
            draw(tx, pot, dice);
        }
    }
}

void issue(Transaction& tx, AccountId account, std::int64_t count, std::uint64_t seed) {
    std::mt19937_64 dice(seed);
    std::uniform_int_distribution<std::int64_t> number(kFirstNumber, kLastNumber);
    for (std::int64_t made = 0; made < count; ++made) {
        tx.db.execute("INSERT INTO lottery_tickets (account, number) VALUES (?, ?)", account, number(dice));
    }
}

std::vector<Ticket> ticketsOf(Transaction& tx, AccountId account) {
    std::vector<Ticket> tickets;
    for (Rows rows = tx.db.query("SELECT number, pot FROM lottery_tickets WHERE account = ? ORDER BY pot, id", account);
         rows.next();) {
        tickets.push_back({rows.integer(0), rows.text(1)});
    }
    return tickets;
}

PotCounts counts(Transaction& tx, AccountId account, std::string_view pot) {
    return {tx.db.integer("SELECT count(*) FROM lottery_tickets WHERE pot = ?", pot).value(),
            tx.db.integer("SELECT count(*) FROM lottery_tickets WHERE pot = ? AND account = ?", pot, account).value()};
}

PotCounts put(Transaction& tx, AccountId account, std::string_view pot) {
    if (!isPot(pot)) throw Refusal("No such pot");
    const auto ticket =
        tx.db.integer("SELECT id FROM lottery_tickets WHERE account = ? AND pot = '' ORDER BY id LIMIT 1", account);
    if (!ticket) throw Refusal("No free ticket");
    tx.db.execute("UPDATE lottery_tickets SET pot = ? WHERE id = ?", pot, *ticket);
    // Counted after the move, so the new ticket is in both numbers.
    return counts(tx, account, pot);
}

std::vector<Win> takeUntoldWins(Transaction& tx, AccountId account) {
    std::vector<Win> wins;
    for (Rows rows =
             tx.db.query("SELECT pot, item FROM lottery_wins WHERE account = ? AND told = 0 ORDER BY id", account);
         rows.next();) {
        wins.push_back({rows.text(0), rows.text(1)});
    }
    // The same condition as in the query, so that the wins marked are the ones just listed.
    tx.db.execute("UPDATE lottery_wins SET told = 1 WHERE account = ? AND told = 0", account);
    return wins;
}

}  // namespace pomvale::server::lottery

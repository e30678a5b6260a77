/*
 * Opens the doors of a yearly calendar and puts the item behind a door into the vault. The item
 * follows from the year and the door alone, and a stored row per account, year and door keeps a
 * door from paying twice. The date comes from the transaction's time.
 */
#include "server/store/calendar.h"

#include <chrono>

#include <fmt/format.h>

#include "catalog/prize_pool.h"
#include "protocol/rooms/tasks.h"
#include "server/refusal.h"
#include "server/store/vault.h"

namespace pomvale::server::calendar {
namespace {

using protocol::tasks::kCalendarDoors;

// The date is in UTC, so a new door opens at midnight UTC.
std::chrono::year_month_day dateOf(std::int64_t now) {
    return std::chrono::year_month_day{
        std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds{std::chrono::seconds(now)})};
}

/// Steps through the pool so that the 24 doors of a year hold different items, and each year starts elsewhere.
constexpr std::size_t kStride = 7;

}  // namespace

std::string_view itemBehind(int year, std::int64_t door) {
    const catalog::IdList pool = catalog::prizePool();
    // With 24 doors, door 1 of 2024 gives 2024 * 24 = 48576 and door 2 gives 48583; the remainder
    // by the pool's size picks the item.
    const auto index = static_cast<std::size_t>(year) * kCalendarDoors + static_cast<std::size_t>(door - 1) * kStride;
    return pool[index % pool.size()];
}

std::vector<std::optional<std::string>> doorsOf(Transaction& tx, AccountId account) {
    std::vector<std::optional<std::string>> doors(kCalendarDoors);
    const int year = static_cast<int>(dateOf(tx.now).year());
    // Reads the stored item instead of working it out again, so an opened door keeps showing what
    // it gave even if the pool changes.
    for (Rows rows = tx.db.query("SELECT door, item FROM calendar_doors WHERE account = ? AND year = ?", account, year);
         rows.next();) {
        const std::int64_t door = rows.integer(0);
        if (door >= 1 && door <= kCalendarDoors) doors[door - 1] = rows.text(1);
    }
    return doors;
}

std::string open(Transaction& tx, AccountId account, std::int64_t door) {
    const std::chrono::year_month_day today = dateOf(tx.now);
    if (door < 1 || door > kCalendarDoors) throw Refusal("There is no such door!");
    // Earlier doors stay open to latecomers: on the 10th, doors 1 to 10 can be opened and 11
    // cannot.
    if (static_cast<unsigned>(today.month()) != protocol::tasks::kCalendarMonth ||
        door > static_cast<unsigned>(today.day())) {
        throw Refusal(fmt::format("Door {} opens on the {}. of December!", door, door));
    }
    const int year = static_cast<int>(today.year());
    const std::string item(itemBehind(year, door));
    // An existing row makes the insert change nothing, so the count is 0 and the refusal comes
    // before the vault is touched.
    if (tx.db.execute("INSERT OR IGNORE INTO calendar_doors (account, year, door, item) VALUES (?, ?, ?, ?)", account,
                      year, door, item) != 1) {
        throw Refusal("You opened this door already!");
    }
    vault::change(tx, account, {.item = item, .count = 1}, fmt::format("calendar {}", door));
    return item;
}

}  // namespace pomvale::server::calendar

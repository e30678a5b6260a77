/*
 * Keeps the chip count in the account's stats beside an md5 tag made from the player's id and the
 * count. Reading checks the tag, and both changes start from that checked count and write a new
 * pair.
 */
#include "run/results/chips.h"

#include "platform/io/encoding.h"
#include "shell/account/account_record.h"

namespace pomvale::run {
namespace {

std::string tagOf(const shell::AccountRecord& account, int count) {
    return md5(account.fbuid + ":" + std::to_string(count));
}

void setCount(shell::AccountRecord& account, int count) {
    account.stats->items.scchips = count;
    account.stats->items.sccs = tagOf(account, count);
}

}  // namespace

int get2ndChanceNum(const shell::AccountRecord& account) {
    if (!account.stats) return 0;
    const int count = account.stats->items.scchips;
    return count > 0 && account.stats->items.sccs == tagOf(account, count) ? count : 0;
}

void giveSingle2ndChanceChip(shell::AccountRecord& account) {
    // A count whose tag does not match reads as 0, so the gift makes it 1.
    if (account.stats) setCount(account, get2ndChanceNum(account) + 1);
}

bool take2ndChanceChip(shell::AccountRecord& account) {
    const int count = get2ndChanceNum(account);
    if (count == 0) return false;
    setCount(account, count - 1);
    account.save();
    return true;
}

}  // namespace pomvale::run

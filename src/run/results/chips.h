#pragma once

// Second-chance chips: a count in the player's record, with a tag that ties it to the player. A guest has none.
namespace pomvale::shell {
class AccountRecord;
}

namespace pomvale::run {

/// The chips that can be spent. A count whose tag does not match is worth nothing.
int get2ndChanceNum(const shell::AccountRecord& account);
/// The new count goes out with the record's next save.
void giveSingle2ndChanceChip(shell::AccountRecord& account);
/// Takes a chip and saves the record. Returns whether there was one.
bool take2ndChanceChip(shell::AccountRecord& account);

}  // namespace pomvale::run

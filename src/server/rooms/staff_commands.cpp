/*
 * Splits a staff member's chat command into a verb and an argument and carries it out in that
 * member's room. Kicks and bans first check the target's record in a transaction, and only its
 * success callback touches the room. Results and refusals are answered to the staff member alone.
 */
#include <nlohmann/json.hpp>

#include "protocol/permission.h"
#include "protocol/rooms/lobby.h"
#include "server/rooms/room.h"
#include "server/rooms/staff_commands.h"
#include "server/store/records.h"

namespace pomvale::server {
namespace {

using namespace protocol::lobby;
namespace permission = protocol::permission;

void answer(Member& staff, const std::string& text) {
    staff.send(kWrite("<font color='#FFCB2E'>" + text + "</font>\n"));
}

/// Puts a member out, with a ban that lasts until the operator lifts it if `ban` is set. Staff are safe from each
/// other.
void putOut(Member& staff, std::string_view name, bool ban) {
    const Member* target = staff.room().memberNamed(name);
    if (!target) return answer(staff, "Nobody of that name is here.");
    // The player is copied, since the target may leave before the transaction is done.
    staff.transact(
        [player = target->player(), ban](Transaction& tx) {
            // Thrown before the ban is written, so staff keep their record unchanged.
            if (permission::isStaff(records::load(tx, player).permission())) throw Refusal("Staff cannot be put out.");
            if (ban) records::setKey(tx, player, "mp_permissions", permission::kBanned);
        },
        [&staff, name = target->player().name, ban] {
            answer(staff, name + (ban ? " is banned from multiplayer." : " was kicked."));
            // Looked up afresh for the same reason; a ban stands even if its target has gone.
            Member* member = staff.room().memberNamed(name);
            if (!member) return;
            member->send(kAlert(ban ? "You got banned from multiplayer!" : "You were kicked!"));
            member->expel();
        },
        [&staff](const Refusal& refusal) { answer(staff, refusal.what()); });
}

}  // namespace

void runStaffCommand(Member& staff, std::string_view command, const StaffSay& say) {
    // "kick Ann Lee" gives "kick" and "Ann Lee". Without a space the whole command is the verb.
    const std::size_t gap = command.find(' ');
    const std::string_view verb = command.substr(0, gap);
    const std::string_view argument = gap == command.npos ? "" : command.substr(gap + 1);
    if (verb == "say" && !argument.empty()) {
        staff.room().broadcast(say(std::string(argument)));
    } else if (verb == "kick" || verb == "ban") {
        putOut(staff, argument, verb == "ban");
    } else {
        answer(staff, "Commands: /say TEXT, /kick NAME, /ban NAME");
    }
}

}  // namespace pomvale::server

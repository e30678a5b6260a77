/*
 * Keeps one text for each room id: a room that was never saved loads as none, and a later save
 * overwrites the earlier text.
 */
#include "server/store/room_states.h"

namespace pomvale::server::room_states {

std::optional<std::string> load(Transaction& tx, std::string_view room) {
    return tx.db.text("SELECT state FROM room_states WHERE room = ?", room);
}

void save(Transaction& tx, std::string_view room, std::string_view state) {
    tx.db.execute("INSERT INTO room_states (room, state) VALUES (?1, ?2) ON CONFLICT DO UPDATE SET state = ?2", room,
                  state);
}

}  // namespace pomvale::server::room_states

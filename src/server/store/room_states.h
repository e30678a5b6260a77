#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/store/transaction.h"

/// What a resident room keeps of itself between restarts, one text for each room id.
namespace pomvale::server::room_states {

std::optional<std::string> load(Transaction& tx, std::string_view room);
void save(Transaction& tx, std::string_view room, std::string_view state);

}  // namespace pomvale::server::room_states

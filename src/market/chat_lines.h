#pragma once

#include <string>

#include "protocol/rooms/market.h"

namespace pomvale::market {

/// One line of the room's chat logs as markup: the sender's name and ": " in the name's colour, then the text in the
/// colour of the sender's role. Name and text show as written.
std::string chatLineOf(const protocol::market::PlayerRecord& sender, std::string_view text);

}  // namespace pomvale::market

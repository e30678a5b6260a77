#pragma once

#include <optional>

#include "protocol/message.h"
#include "rules/sim/race/reports.h"

// A runner's reports on their way through the match room, as the games send them and the room relays them.
namespace pomvale::sim {

struct HeardReport {
    unsigned sender;
    Report report;
};

protocol::Message messageOf(const Report& report);
/// Nothing for a message of another kind.
std::optional<HeardReport> reportIn(const protocol::Message& message);

}  // namespace pomvale::sim

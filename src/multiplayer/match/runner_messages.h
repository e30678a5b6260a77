#pragma once

#include <optional>

#include "protocol/message.h"
#include "rules/sim/race/reports.h"

// A runner's reports on their way through the match room.
namespace pomvale::multiplayer {

struct HeardReport {
    unsigned sender;
    sim::Report report;
};

protocol::Message messageOf(const sim::Report& report);
/// Nothing for a message of another kind.
std::optional<HeardReport> reportIn(const protocol::Message& message);

}  // namespace pomvale::multiplayer

#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/scope.h"

namespace pomvale::shell {

class AccountRecord;
class CoreRoom;

/// The seeds that the server draws for the runs that pay. One is kept ready from the core room's join, so that a run
/// can start at once; each one taken is replaced.
class RunTickets {
public:
    struct Ticket {
        std::int64_t id = 0;
        std::uint64_t seed = 0;
    };

    RunTickets(Scheduler& scheduler, AccountRecord& account, CoreRoom& core);

    /// Nothing for a guest, or while none has come: such a run pays nothing.
    std::optional<Ticket> take();

private:
    void ask();

    Scope scope_;
    AccountRecord& account_;
    CoreRoom& core_;
    std::optional<Ticket> ready_;
};

}  // namespace pomvale::shell

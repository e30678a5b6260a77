#pragma once

#include <memory>

#include "server/runtime/clock.h"

namespace pomvale::server {

struct Backend;

namespace marketplace {

/// Tells traders of the items that the operator gives them ("give_item"). The operator's commands work on the store
/// from a process of their own, so the marketplaces look there for what they left: every second while anybody trades.
/// What was given while nobody traded is in the vault, and is not told later.
class ItemNews {
public:
    /// Looking goes on while one of the holds lives; the first hold starts it afresh.
    [[nodiscard]] std::shared_ptr<void> watch(Backend& backend);

private:
    void look(Backend& backend, bool tell);

    std::weak_ptr<void> watching_;
    Timer beat_;
};

}  // namespace marketplace
}  // namespace pomvale::server

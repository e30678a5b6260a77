#pragma once

#include "troll/troller.h"
#include "troll/victim.h"

namespace pomvale::troll {

/// Troll mode: one player watches another's run as it happens and drops a box into it. Both sides live here; the
/// menu's troll button opens the troller's.
class Troll {
public:
    explicit Troll(shell::GameRoot& root);

    Troller troller;
    TrollVictim victim;
};

}  // namespace pomvale::troll

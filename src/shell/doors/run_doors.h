#pragma once

#include "platform/core/scheduler.h"

namespace pomvale::shell {

/// What the shell opens of the run. `run::SoloRun` fills it in.
struct RunDoors {
    Action startSoloRun;
};

}  // namespace pomvale::shell

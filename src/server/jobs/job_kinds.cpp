#include "server/jobs/job_kind.h"

#include "server/store/wagers.h"

namespace pomvale::server {

std::vector<JobKind> jobKinds() {
    return {
        wagers::unclaimedPotJob(),
    };
}

}  // namespace pomvale::server

/*
 * Gathers the job kinds from the store modules that define them, for the scheduler to find by
 * name.
 */
#include "server/jobs/job_kind.h"

#include "server/store/super_slots.h"
#include "server/store/wagers.h"

namespace pomvale::server {

std::vector<JobKind> jobKinds() {
    return {
        wagers::unclaimedPotJob(),
        super_slots::expiredTicketJob(),
    };
}

}  // namespace pomvale::server

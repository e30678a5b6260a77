#include "server/jobs/job_kind.h"

namespace pomvale::server {

std::vector<JobKind> jobKinds() {
    return {};
}

}  // namespace pomvale::server

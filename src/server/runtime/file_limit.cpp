#include "server/runtime/file_limit.h"

#include <sys/resource.h>

#include <fstream>

namespace pomvale::server {
namespace {

/// The most descriptors that the kernel lets any process have.
rlim_t kernelCeiling() {
    std::ifstream file("/proc/sys/fs/nr_open");
    rlim_t ceiling = 0;
    return file >> ceiling ? ceiling : 0;
}

}  // namespace

std::uint64_t raiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
    if (const rlim_t ceiling = kernelCeiling(); ceiling > limit.rlim_max) {
        const rlimit raised{ceiling, ceiling};
        // Allowed only to a privileged process; the others keep their hard limit.
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) return ceiling;
    }
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur;
}

}  // namespace pomvale::server

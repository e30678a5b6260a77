#pragma once

#include <cstdint>

namespace pomvale::server {

/// Every connected game holds a socket, and so a file descriptor, and the usual soft limit is about a thousand. This
/// raises the limit of the process as far as the system lets it: to its hard limit, and to the kernel's ceiling
/// (fs.nr_open) where the process may raise the hard limit too. Returns the limit in force.
std::uint64_t raiseOpenFileLimit();

}  // namespace pomvale::server

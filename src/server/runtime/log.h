#pragma once

#include <cstdio>
#include <exception>

namespace pomvale::server {

/// Reports a fault that the server survives. Nothing that a player sent belongs in an exception's text.
inline void logFault(const std::exception& fault) {
    std::fprintf(stderr, "server: %s\n", fault.what());
}

}  // namespace pomvale::server

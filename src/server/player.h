#pragma once

#include <cstdint>
#include <string>

#include "protocol/names.h"

namespace pomvale::server {

using AccountId = std::int64_t;

/// Whose account something is. It comes from a login or from the database, never from what a game claims.
struct Player {
    AccountId id = 0;
    std::string name;

    std::string userId() const { return protocol::userIdOf(name); }
};

}  // namespace pomvale::server

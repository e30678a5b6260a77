#pragma once

#include "protocol/permission.h"
#include "server/refusal.h"
#include "server/rooms/member.h"

namespace pomvale::server {

/// For the `admit` of every room where players meet.
inline void refuseIfBanned(const Applicant& applicant) {
    if (applicant.record.permission() < 0 || applicant.record.banned())
        throw Refusal("Banned", std::string(protocol::permission::kBannedText));
}

}  // namespace pomvale::server

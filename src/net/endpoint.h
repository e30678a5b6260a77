#pragma once

#include <string>

#include "protocol/names.h"

namespace pomvale::net {

/// Where the backend and the web service are.
struct Endpoint {
    /// The backend's address: http://HOST:PORT or https://HOST:PORT. ws:// and wss:// mean the same.
    std::string server;
    /// The base address of the web service; empty when it shares the backend's.
    std::string host;
    /// A PEM file of certificates to trust beside the system's.
    std::string caFile;
    std::string gameId{protocol::kDefaultGameId};

    /// Whether `server` has one of the forms above.
    bool valid() const;
    std::string socketUrl() const;
    /// Without a closing slash.
    std::string webUrl() const;
};

}  // namespace pomvale::net

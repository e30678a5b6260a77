/*
 * Turns the configured addresses into the URLs for the socket and the web service. Both go through
 * respelt, which swaps the scheme and keeps the rest.
 */
#include "net/endpoint.h"

#include <array>

namespace pomvale::net {
namespace {

struct Scheme {
    std::string_view web, socket;
};
constexpr std::array kSchemes{Scheme{"http://", "ws://"}, Scheme{"https://", "wss://"}};

/// `address` under the wanted kind of scheme, without closing slashes. Empty when it is no address.
std::string respelt(std::string_view address, std::string_view Scheme::*wanted) {
    while (address.ends_with('/')) address.remove_suffix(1);
    for (const Scheme& scheme : kSchemes) {
        for (const std::string_view given : {scheme.web, scheme.socket}) {
            if (address.starts_with(given)) return std::string(scheme.*wanted).append(address.substr(given.size()));
        }
    }
    return "";
}

}  // namespace

bool Endpoint::valid() const {
    return !respelt(server, &Scheme::web).empty();
}

// Needs a valid server: for another address respelt gives nothing and the bare path is left.
std::string Endpoint::socketUrl() const {
    return respelt(server, &Scheme::socket).append(protocol::kSocketPath);
}

std::string Endpoint::webUrl() const {
    return respelt(host.empty() ? server : host, &Scheme::web);
}

}  // namespace pomvale::net

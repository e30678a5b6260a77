#pragma once

#include <stdexcept>
#include <string>

namespace pomvale::server {

/// Thrown to turn a request down for a reason that the player should read. Inside a transaction it undoes that
/// transaction's changes. The socket answers it as an error, the web service by its `status`.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const std::string& message, int status = 400) : Refusal("Refused", message, status) {}
    Refusal(std::string type, const std::string& message, int status = 400)
        : std::runtime_error(message), type(std::move(type)), status(status) {}

    /// What stands in for a fault of the server's own, whose details go to the log only.
    static Refusal internal() { return {"Server error", "The server could not do that. Please retry.", 500}; }

    std::string type;  ///< The reason in a few words.
    int status;        ///< For HTTP.
};

}  // namespace pomvale::server

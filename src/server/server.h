#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "server/options.h"

namespace pomvale::server {

/// The whole backend and web service on one port, running on threads of its own for as long as this object lives.
/// Operator (operator.h) works on the same data from outside.
class Server {
public:
    /// Listens on return. Throws std::runtime_error with a one-line reason if it cannot.
    explicit Server(Options options);
    /// Drops all connections and finishes the writes it has taken on.
    ~Server();

    /// Such as "http://127.0.0.1:40123", without a slash at the end.
    const std::string& url() const;

    /// Moves the manual clock. On return every timer that fell due has run, in order, with all the work that it
    /// caused, and what they sent stands ahead of the answer to any later `Sync`. Tells whether any fell due.
    bool advance(std::chrono::milliseconds time);
    /// The same in one step, for days: each timer that fell due runs once, at the new time, as on a wall clock that
    /// jumped. A beat that repeats runs once instead of at every step of the way.
    bool leap(std::chrono::milliseconds time);

private:
    bool moveClock(std::chrono::milliseconds time, bool leap);

    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace pomvale::server

#pragma once

#include <memory>

#include "server/login_throttle.h"
#include "server/runtime/hashing_pool.h"
#include "server/store/store.h"

namespace pomvale::server {

struct Backend;

/// Checks names and passwords, and makes the account of a name that is new. Hashing takes long, so it has threads of
/// its own, where it holds up neither rooms nor the store, and which serve the addresses in turn.
class Logins {
public:
    using LoggedIn = std::function<void(const Player&)>;

    Logins(Backend& backend, const Options& options);

    /// Throws Refusal for what is plainly wrong; otherwise calls one of the two later.
    void logIn(protocol::Login login, const std::string& peerAddress, LoggedIn done, Store::Failed failed);

private:
    struct Attempt;
    using AttemptPtr = std::shared_ptr<Attempt>;

    void lookUp(const AttemptPtr& attempt);
    void verify(const AttemptPtr& attempt);
    void enrol(const AttemptPtr& attempt);
    void succeed(const AttemptPtr& attempt);
    /// The seconds for which a login makes its address known to its account.
    std::int64_t knownFor() const;
    /// Runs `work` on a hashing thread and then `next` on the network thread, or refuses the login if too many wait.
    void hash(const AttemptPtr& attempt, Task work, Task next);

    Backend& backend_;
    /// By name and address, so that a stranger's guesses do not lock the owner out.
    LoginThrottle throttle_;
    /// By name alone, with more room, so that guesses spread over many addresses are slowed too.
    LoginThrottle nameThrottle_;
    HashingPool hasher_;
};

}  // namespace pomvale::server

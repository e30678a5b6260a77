#pragma once

#include <memory>

#include "server/login_throttle.h"
#include "server/runtime/worker.h"
#include "server/store/store.h"

namespace pomvale::server {

struct Backend;

/// Checks names and passwords, and makes the account of a name that is new. Hashing takes long, so it has a thread of
/// its own, where it holds up neither rooms nor the store.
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
    /// Runs `work` on the hashing thread and then `next` on the network thread.
    void hash(const AttemptPtr& attempt, Task work, Task next);

    Backend& backend_;
    LoginThrottle throttle_;
    Worker<Task> hasher_;
};

}  // namespace pomvale::server

#include "server/logins.h"

#include "server/backend.h"
#include "server/runtime/log.h"
#include "server/runtime/secrets.h"
#include "server/store/accounts.h"
#include "server/store/records.h"

namespace pomvale::server {

/// One login on its way from thread to thread. Only one of them works on it at a time.
struct Logins::Attempt {
    std::string name, password;
    /// Name and address, so that a stranger's guesses do not lock the owner out.
    std::string throttleKey;
    LoggedIn done;
    Store::Failed failed;

    std::optional<Player> player = {};
    std::string passwordHash = {};
    PlayerRecord record = {};
    bool passwordMatches = false;
};

Logins::Logins(Backend& backend, const Options& options)
    : backend_(backend), throttle_(options.wrongPasswordDelay), hasher_(1, [](auto& tasks) { tasks.front()(); }) {}

void Logins::logIn(protocol::Login login, const std::string& peerAddress, LoggedIn done, Store::Failed failed) {
    if (login.gameId != backend_.options.gameId) throw Refusal("Unknown game", "This server hosts another game.");
    accounts::checkCredentials(login.name, login.password);
    lookUp(std::make_shared<Attempt>(Attempt{login.name, std::move(login.password), login.name + '@' + peerAddress,
                                             std::move(done), std::move(failed)}));
}

void Logins::lookUp(const AttemptPtr& attempt) {
    backend_.store.transact(
        [attempt](Transaction& tx) {
            attempt->player = accounts::findForLogin(tx, attempt->name);
            if (!attempt->player) return;
            attempt->passwordHash = accounts::passwordHash(tx, attempt->player->id);
            attempt->record = records::load(tx, *attempt->player);
        },
        [this, attempt] { attempt->player ? verify(attempt) : enrol(attempt); }, attempt->failed);
}

void Logins::verify(const AttemptPtr& attempt) {
    try {
        throttle_.attempt(attempt->throttleKey, backend_.clock.now());
    } catch (const Refusal& refusal) {
        return attempt->failed(refusal);
    }
    hash(
        attempt, [attempt] { attempt->passwordMatches = verifyPassword(attempt->passwordHash, attempt->password); },
        [this, attempt] {
            if (!attempt->passwordMatches) return attempt->failed({"Wrong password", "That password is wrong."});
            succeed(attempt);
        });
}

void Logins::enrol(const AttemptPtr& attempt) {
    if (!backend_.options.openRegistration) {
        return attempt->failed({"Unknown name", "There is no such account, and this server makes no new ones."});
    }
    const auto create = [attempt](Transaction& tx) {
        if (accounts::findForLogin(tx, attempt->name)) return;
        attempt->player = accounts::create(tx, attempt->name, attempt->passwordHash);
    };
    // If somebody took the name during the hashing, this is an ordinary login after all.
    const auto created = [this, attempt] { attempt->player ? succeed(attempt) : lookUp(attempt); };
    const bool cheap = backend_.options.cheapPasswordHashing;
    hash(
        attempt, [=] { attempt->passwordHash = hashPassword(attempt->password, cheap); },
        [=, this] { backend_.store.transact(create, created, attempt->failed); });
}

void Logins::succeed(const AttemptPtr& attempt) {
    throttle_.succeeded(attempt->throttleKey);
    if (attempt->record.banned()) return attempt->failed({"Account banned", "This account is banned."});
    if (attempt->record.suspended()) return attempt->failed({"Account suspended", "This account is suspended."});
    attempt->done(*attempt->player);
}

void Logins::hash(const AttemptPtr& attempt, Task work, Task next) {
    hasher_.add([=, &loop = backend_.loop, promise = backend_.loop.promise()]() mutable {
        try {
            work();
        } catch (const std::exception& fault) {
            logFault(fault);
            next = [attempt] { attempt->failed(Refusal::internal()); };
        }
        loop.fulfil(std::move(promise), std::move(next));
    });
}

}  // namespace pomvale::server

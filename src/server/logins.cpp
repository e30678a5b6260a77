#include "server/logins.h"

#include <algorithm>

#include "server/backend.h"
#include "server/runtime/log.h"
#include "server/runtime/secrets.h"
#include "server/store/accounts.h"
#include "server/store/login_addresses.h"
#include "server/store/records.h"

namespace pomvale::server {

/// One login on its way from thread to thread. Only one of them works on it at a time.
struct Logins::Attempt {
    std::string name, password, peerAddress;
    LoggedIn done;
    Store::Failed failed;

    std::optional<Player> player = {};
    std::string passwordHash = {};
    PlayerRecord record = {};
    bool passwordMatches = false;
    /// Whether this name has logged in from this address lately, which spares it the lock on the name.
    bool knownAddress = false;
    /// For a new name: the accounts that this address has made within the day.
    int accountsMadeHere = 0;
};

namespace {

Refusal tooManyAccounts() {
    return {"Too many new accounts from this address today",
            "This address has made as many accounts as it may today. Log in to one of them, or come back tomorrow."};
}

/// Wrong passwords in a row before the waits begin, from one address and from all of them.
constexpr int kFreeTriesFromAnAddress = 5;
constexpr int kFreeTriesOfAName = 20;

constexpr std::chrono::seconds kNewAccountsPer{std::chrono::days(1)};

/// Each hash takes a tenth of a second and 19 MiB, so a few threads are enough, and leave cores to the rest.
std::size_t hashingThreads() {
    constexpr unsigned kMostThreads = 4;
    return std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMostThreads);
}

}  // namespace

Logins::Logins(Backend& backend, const Options& options)
    : backend_(backend),
      throttle_(options.wrongPasswordDelay, kFreeTriesFromAnAddress),
      nameThrottle_(options.wrongPasswordDelay, kFreeTriesOfAName),
      hasher_({.threads = hashingThreads()}) {}

void Logins::logIn(protocol::Login login, const std::string& peerAddress, LoggedIn done, Store::Failed failed) {
    if (login.gameId != backend_.options.gameId) throw Refusal("Unknown game", "This server hosts another game.");
    accounts::checkCredentials(login.name, login.password);
    lookUp(std::make_shared<Attempt>(
        Attempt{login.name, std::move(login.password), peerAddress, std::move(done), std::move(failed)}));
}

void Logins::lookUp(const AttemptPtr& attempt) {
    backend_.store.transact(
        [attempt, knownFor = knownFor()](Transaction& tx) {
            attempt->player = accounts::findForLogin(tx, attempt->name);
            if (!attempt->player) {
                attempt->accountsMadeHere =
                    login_addresses::accountsMadeFrom(tx, attempt->peerAddress, tx.now - kNewAccountsPer.count());
                return;
            }
            attempt->passwordHash = accounts::passwordHash(tx, attempt->player->id);
            attempt->record = records::load(tx, *attempt->player);
            attempt->knownAddress =
                login_addresses::hasLoggedInFrom(tx, attempt->player->id, attempt->peerAddress, tx.now - knownFor);
        },
        [this, attempt] { attempt->player ? verify(attempt) : enrol(attempt); }, attempt->failed);
}

void Logins::verify(const AttemptPtr& attempt) {
    // The stored name, so that another way of writing it is no fresh start.
    const std::string& name = attempt->player->name;
    try {
        if (!attempt->knownAddress) nameThrottle_.attempt(name, backend_.clock.now());
        throttle_.attempt(name + '@' + attempt->peerAddress, backend_.clock.now());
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
    // Counted before the hashing, which a refusal spares, and again where the account is made, which decides.
    const int allowed = backend_.options.newAccountsPerAddress;
    if (attempt->accountsMadeHere >= allowed) return attempt->failed(tooManyAccounts());
    const auto create = [attempt, allowed](Transaction& tx) {
        if (accounts::findForLogin(tx, attempt->name)) return;
        const std::string& address = attempt->peerAddress;
        if (login_addresses::accountsMadeFrom(tx, address, tx.now - kNewAccountsPer.count()) >= allowed) {
            throw tooManyAccounts();
        }
        attempt->player = accounts::create(tx, attempt->name, attempt->passwordHash, address);
    };
    // If somebody took the name during the hashing, this is an ordinary login after all.
    const auto created = [this, attempt] { attempt->player ? succeed(attempt) : lookUp(attempt); };
    const bool cheap = backend_.options.cheapPasswordHashing;
    hash(
        attempt, [=] { attempt->passwordHash = hashPassword(attempt->password, cheap); },
        [=, this] { backend_.store.transact(create, created, attempt->failed); });
}

void Logins::succeed(const AttemptPtr& attempt) {
    // The owner's login from a known address lifts no lock that others' guesses put on the name.
    if (!attempt->knownAddress) nameThrottle_.succeeded(attempt->player->name);
    throttle_.succeeded(attempt->player->name + '@' + attempt->peerAddress);
    if (attempt->record.banned()) return attempt->failed({"Account banned", "This account is banned."});
    if (attempt->record.suspended()) return attempt->failed({"Account suspended", "This account is suspended."});
    // Nobody waits for the note: the login goes on at once, and a later one finds it, as the store keeps order.
    backend_.store.transact(
        [account = attempt->player->id, address = attempt->peerAddress, knownFor = knownFor()](Transaction& tx) {
            login_addresses::noteLogin(tx, account, address, tx.now - knownFor);
        });
    attempt->done(*attempt->player);
}

std::int64_t Logins::knownFor() const {
    return std::chrono::seconds(backend_.options.knownAddressFor).count();
}

void Logins::hash(const AttemptPtr& attempt, Task work, Task next) {
    Loop& loop = backend_.loop;
    const Loop::Promise promise = loop.promise();
    const bool queued = hasher_.add(attempt->peerAddress, [=, &loop]() mutable {
        try {
            work();
        } catch (const std::exception& fault) {
            logFault(fault);
            next = [attempt] { attempt->failed(Refusal::internal()); };
        }
        loop.fulfil(promise, std::move(next));
    });
    if (!queued) {
        loop.fulfil(promise, [attempt] {
            attempt->failed({"Server busy", "The server is busy. Please try again in a moment."});
        });
    }
}

}  // namespace pomvale::server

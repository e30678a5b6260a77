/*
 * Joins one session to the services that share it, logs in through it, and lets a caller wait
 * until the traffic has died down. A successful login also gives the web service its token.
 * Settling compares request counts from before and after a round of syncs, and goes on until a
 * round sets off nothing new.
 */
#include "net/client.h"

#include <algorithm>

#include "net/session.h"
#include "platform/io/pump.h"

namespace pomvale::net {

// The session is declared first in the class, so it exists before the store and the vault take
// references to it, and they are gone before the client lets go of it.
Client::Client(Scheduler& scheduler, const Endpoint& endpoint)
    : session_(std::make_shared<Session>(scheduler, endpoint)),
      http(endpoint.caFile),
      web(http, endpoint.webUrl()),
      store(*session_),
      vault(scheduler, *session_),
      rooms(session_) {}

Client::~Client() = default;

void Client::login(const Scope& scope, std::string name, std::string password,
                   std::function<void(const std::string&)> onLoggedIn, OnError onError) {
    const auto accepted = [this, onLoggedIn = std::move(onLoggedIn)](protocol::LoggedIn& answer) {
        // Set before the callback, so that onLoggedIn can already use the web service.
        web.token_ = answer.token;
        onLoggedIn(answer.userId);
    };
    // Must come before the request, which would fail at once without a socket. On a standing
    // connection it just renews the deadline.
    session_->connect();
    session_->ask<protocol::LoggedIn>(
        scope, protocol::Login{session_->endpoint().gameId, std::move(name), std::move(password)}, accepted,
        std::move(onError));
}

void Client::recoverPassword(const Scope& scope, std::string name, Action onSent, OnError onError) {
    session_->connect();
    session_->ask(scope, protocol::RecoverPassword{session_->endpoint().gameId, std::move(name)}, std::move(onSent),
                  std::move(onError));
}

// The session leaves syncs out of its count. Otherwise the syncs in settle would look like new
// requests and its loop would run until the limit.
std::uint64_t Client::requestsMade() const {
    return session_->sentCount() + http.startedCount();
}

bool Client::waiting() const {
    return session_->waiting() || http.outstanding() > 0;
}

bool settle(std::span<Client* const> clients, bool serverActed, Millis limit) {
    const auto answered = [&] { return std::ranges::none_of(clients, &Client::waiting); };
    const auto spoke = [&] {
        return std::ranges::any_of(clients,
                                   [](Client* client) { return client->requestsMade() != client->settledAt_; });
    };
    if (!serverActed && !spoke() && answered()) return true;

    const auto deadline = std::chrono::steady_clock::now() + limit;
    const auto syncAll = [&] {
        for (Client* client : clients) client->session_->sync();
        const auto left = std::chrono::duration_cast<Millis>(deadline - std::chrono::steady_clock::now());
        return left > 0ms && pumpIoUntil(answered, left);
    };
    do {
        // The mark is taken before the syncs, so a request sent by an answer's handler counts as
        // new: marked at 5, a client that reaches 6 causes another round.
        for (Client* client : clients) client->settledAt_ = client->requestsMade();
        // A sync vouches for its own connection only. After the first round everything sent has been handled; the
        // second fetches what that made the server say to everyone else. Any answer may set off new requests.
        if (!syncAll() || !syncAll()) return false;
    } while (spoke());
    return true;
}

}  // namespace pomvale::net

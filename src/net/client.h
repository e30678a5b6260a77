#pragma once

#include <memory>
#include <span>

#include "net/endpoint.h"
#include "net/object_store.h"
#include "net/rooms.h"
#include "net/vault.h"
#include "net/web_service.h"

namespace pomvale::net {

/// One game's way to the backend and the web service. It connects with the first login. Until one succeeds, and
/// after the connection is lost, the store, the vault and the rooms answer with errors.
class Client {
    std::shared_ptr<Session> session_;

public:
    Client(Scheduler& scheduler, const Endpoint& endpoint);
    ~Client();

    /// An unreachable server gives an error within ten seconds.
    void login(const Scope& scope, std::string name, std::string password,
               std::function<void(const std::string& userId)> onLoggedIn, OnError onError);
    void recoverPassword(const Scope& scope, std::string name, Action onSent, OnError onError);

    /// For addresses outside the web service.
    Http http;
    WebService web;
    ObjectStore store;
    Vault vault;
    Rooms rooms;

private:
    friend bool settle(std::span<Client* const> clients, bool serverActed, Millis limit);

    std::uint64_t requestsMade() const;
    bool waiting() const;

    /// What `requestsMade` was when all had last settled.
    std::uint64_t settledAt_ = 0;
};

/// Delivers answers until the clients and their server have nothing more to say to each other, the server's timers
/// aside. A game on a virtual clock does this between frames, and any game before it exits. It returns at once when
/// nothing was sent, unless `serverActed` says that the server may have spoken unasked. False when `limit` of real
/// time ran out first. Not to be called from inside an event.
bool settle(std::span<Client* const> clients, bool serverActed = false, Millis limit = 30s);

inline bool settle(Client& client, Millis limit = 30s) {
    Client* const only = &client;
    return settle({&only, 1}, false, limit);
}

}  // namespace pomvale::net

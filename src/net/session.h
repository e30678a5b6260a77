#pragma once

#include <functional>
#include <map>
#include <memory>

#include "net/endpoint.h"
#include "net/error.h"
#include "platform/core/signal.h"
#include "protocol/wire.h"

namespace pomvale {
class WebSocket;
}

namespace pomvale::net {

/// The one connection to the backend, which the object store, the vault and all rooms share. It numbers requests
/// and routes what comes back. Only src/net uses it.
class Session {
public:
    /// Hears everything that arrives under one number, and returns whether more is to come.
    using Listener = std::function<bool(protocol::Response::Body&)>;

    Session(Scheduler& scheduler, Endpoint endpoint);
    ~Session();

    /// Opens the connection unless it stands, and gives it up if the server then leaves a request unanswered for
    /// long. Only the login service connects: everything else would be refused on a fresh connection.
    void connect();
    bool connected() const { return socket_ != nullptr; }

    /// Sends a request and returns its number. When the connection ends, or there is none, `listener` hears an Error.
    std::uint32_t open(protocol::Request::Body request, Listener listener);
    /// Sends under the number of an earlier request. Nothing answers.
    void send(std::uint32_t id, protocol::Request::Body body);
    /// Stops listening to a number.
    void forget(std::uint32_t id) { routes_.erase(id); }

    /// Sends a request that is answered once, by an `Answer` or an error.
    template <class Answer>
    void ask(const Scope& scope, protocol::Request::Body request, std::function<void(Answer&)> onAnswer,
             OnError onError) {
        open(std::move(request), [life = scope.life(), onAnswer, onError](protocol::Response::Body& body) {
            if (!life.active()) return false;
            if (auto* answer = std::get_if<Answer>(&body)) {
                onAnswer(*answer);
            } else if (onError) {
                onError(errorIn(body));
            }
            return false;
        });
    }
    void ask(const Scope& scope, protocol::Request::Body request, Action onDone, OnError onError);

    /// The error that `body` is, or else one that says it was not expected.
    static Error errorIn(const protocol::Response::Body& body);

    /// Whether a request still waits for its answer.
    bool waiting() const { return unanswered_ > 0; }
    /// How many requests and room messages were sent, syncs aside.
    std::uint64_t sentCount() const { return sent_; }
    /// Asks the server to answer once it has handled all that was sent so far.
    void sync();

    const Endpoint& endpoint() const { return endpoint_; }
    Signal<const protocol::VaultState&> vaultArrived;

private:
    struct Route {
        Listener listener;
        bool answered = false;
    };

    bool transmit(const protocol::Request& request);
    void receive(std::string_view bytes);
    void deliver(std::uint32_t id, protocol::Response::Body body);
    void fail(std::uint32_t id, const protocol::Error& error);
    void lose();

    Scope scope_;
    Endpoint endpoint_;
    std::unique_ptr<WebSocket> socket_;
    std::map<std::uint32_t, Route> routes_;
    std::uint32_t lastId_ = protocol::kUnasked;
    int unanswered_ = 0;
    bool heardServer_ = false;
    std::uint64_t sent_ = 0;
};

}  // namespace pomvale::net

/*
 * Runs the single socket to the backend and routes what arrives. Each request gets a number and a
 * route; answers, room messages and failures reach the listener through deliver, which drops the
 * route when the listener wants no more. Vault states bypass the routes and go out as a signal. A
 * count of unanswered requests decides when the socket's deadline is lifted.
 */
#include "net/session.h"

#include "platform/core/faults.h"
#include "platform/io/web_socket.h"

namespace pomvale::net {
namespace {

// Stays below the ten seconds within which a login promises an error.
constexpr Millis kLoginPatience = 9s;

const protocol::Error kUnreachable{"Server unreachable", "The server cannot be reached."};
const protocol::Error kLost{"Connection lost", "The connection to the server is lost."};
const protocol::Error kTooLarge{"Too large", "That is too much data for the server."};

}  // namespace

Session::Session(Scheduler& scheduler, Endpoint endpoint) : scope_(scheduler), endpoint_(std::move(endpoint)) {}

Session::~Session() = default;

void Session::connect() {
    if (!socket_) {
        // Until the new connection has brought a readable answer, its loss is reported as an
        // unreachable server.
        heardServer_ = false;
        socket_ = std::make_unique<WebSocket>(
            scope_.scheduler(), WebSocket::Options{.url = endpoint_.socketUrl(),
                                                   .caFile = endpoint_.caFile,
                                                   .onMessage = [this](std::string_view bytes) { receive(bytes); },
                                                   .onClosed = [this](const std::string&) { lose(); }});
    }
    socket_->setDeadline(kLoginPatience);
}

std::uint32_t Session::open(protocol::Request::Body request, Listener listener) {
    const std::uint32_t id = ++lastId_;
    // The route is entered before anything is sent, so that a failure below finds its listener.
    routes_[id] = {std::move(listener)};
    ++unanswered_;
    if (!socket_) {
        fail(id, kLost);
    } else if (!transmit({id, std::move(request)})) {
        fail(id, kTooLarge);
    }
    return id;
}

void Session::send(std::uint32_t id, protocol::Request::Body body) {
    // Nobody waits for an answer here, so a message over the limit is reported as a fault instead
    // of reaching a listener.
    if (socket_ && !transmit({id, std::move(body)})) reportFault("a room message is too large to send");
}

bool Session::transmit(const protocol::Request& request) {
    const std::string bytes = protocol::encode(request);
    if (bytes.size() > protocol::kMaxRequestBytes) return false;
    socket_->send(bytes);
    // Syncs stay out of the count, by which settle recognises new requests.
    if (!std::holds_alternative<protocol::Sync>(request.body)) ++sent_;
    return true;
}

void Session::ask(const Scope& scope, protocol::Request::Body request, Action onDone, OnError onError) {
    const auto done = [onDone = std::move(onDone)](protocol::Done&) {
        if (onDone) onDone();
    };
    ask<protocol::Done>(scope, std::move(request), done, std::move(onError));
}

Error Session::errorIn(const protocol::Response::Body& body) {
    if (const auto* error = std::get_if<protocol::Error>(&body)) return {error->type, error->message};
    return {"Unexpected answer", "The server's answer makes no sense."};
}

void Session::sync() {
    if (socket_) ask(scope_, protocol::Sync{}, {}, {});
    // Outside an event nothing else would report the requests that failed at once.
    if (!socket_ && waiting()) scope_.scheduler().dispatch([] {});
}

void Session::receive(std::string_view bytes) {
    std::optional<protocol::Response> response = protocol::decodeResponse(bytes);
    // Bytes that cannot be decoded end the whole connection, and with it each open request and
    // room.
    if (!response) return lose();
    heardServer_ = true;
    if (const auto* vault = std::get_if<protocol::VaultState>(&response->body)) {
        // More than the server can hold: no copy of it is made.
        if (!protocol::withinBounds(*vault)) return lose();
        return vaultArrived.emit(*vault);
    }
    deliver(response->id, std::move(response->body));
}

void Session::deliver(std::uint32_t id, protocol::Response::Body body) {
    const auto route = routes_.find(id);
    // The number may have been forgotten meanwhile, for instance by leaving a room whose messages
    // were still on their way.
    if (route == routes_.end()) return;
    // Just the first answer under a number lowers the count: a join that brings Joined and then
    // ten messages counts once. At zero the deadline is lifted, so an idle connection may stay
    // open.
    if (!std::exchange(route->second.answered, true) && --unanswered_ == 0 && socket_) socket_->clearDeadline();
    // A copy, as the listener may forget its own number.
    if (!Listener(route->second.listener)(body)) forget(id);
}

void Session::fail(std::uint32_t id, const protocol::Error& error) {
    // Reporting later lets open return its number first, and keeps listeners from changing the
    // routes while lose walks through them.
    scope_.afterEvent([this, id, error] { deliver(id, error); });
}

void Session::lose() {
    // The socket goes first, so requests made by the error handlers fail too instead of using a
    // dead connection.
    socket_.reset();
    for (const auto& [id, route] : routes_) fail(id, heardServer_ ? kLost : kUnreachable);
}

}  // namespace pomvale::net

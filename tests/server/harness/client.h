#pragma once

#include <iosfwd>
#include <map>
#include <set>
#include <stdexcept>

#include "protocol/shape.h"
#include "protocol/wire.h"
#include "server/harness/web_socket.h"
#include "server/transport/http.h"

namespace pomvale::protocol {
/// For readable test failures.
std::ostream& operator<<(std::ostream& out, const Message& message);
}  // namespace pomvale::protocol

namespace pomvale::server::test {

using Channel = std::uint32_t;
using Messages = std::vector<protocol::Message>;

/// Thrown when the server ends the connection while an answer is awaited.
struct Disconnected : std::runtime_error {
    Disconnected() : std::runtime_error("the server ended the connection") {}
};

/// Sends one web request on a connection of its own. A `body` makes it a POST.
HttpResponse fetch(const std::string& url, const std::string& target, const std::string& token = {},
                   const std::optional<std::string>& body = std::nullopt);

/// A game as the server sees it, without the game: blocking calls over a real socket.
///
///     const Channel room = ann.join({.roomId = "lobby_?", .type = "lobby"});
///     ann.send(room, kChat("hi"));
///     EXPECT_THAT(bob.take(bobsRoom), ElementsAre(kChatFrom(1, "hi")));
class Client {
public:
    /// `from` is the loopback address to connect from, in host order.
    explicit Client(std::string url, std::uint32_t from = TcpStream::kLoopback)
        : socket(url, from), url_(std::move(url)) {}

    /// Sends a request and waits for its answer.
    protocol::Response::Body ask(protocol::Request::Body request) { return await(post(std::move(request))); }
    /// The same for a request that must succeed: any other answer than the given one throws.
    template <class Answer = protocol::Done>
    Answer expect(protocol::Request::Body request) {
        return as<Answer>(ask(std::move(request)));
    }
    /// The error with which a request is answered; an empty one if it succeeds.
    protocol::Error errorOf(protocol::Request::Body request);
    /// The two halves of `ask`.
    std::uint32_t post(protocol::Request::Body request);
    protocol::Response::Body await(std::uint32_t id);
    /// Waits until the server has finished everything that this client has sent.
    void sync() { expect(protocol::Sync{}); }

    void logIn(const std::string& name, const std::string& password = "secret");
    /// The JSON of the own record.
    std::string record() { return expect<protocol::Records>(protocol::LoadOwnRecord{}).records.at(0).json; }

    Channel join(protocol::JoinRoom request);
    /// Joins the own core room and drops its greeting.
    Channel joinCoreRoom();
    /// These two wait until the server has acted, so the other members can look at once.
    void send(Channel room, protocol::Message message);
    void leave(Channel room);
    /// What the room has sent since the last look.
    Messages take(Channel room);
    /// Waits for the room's next message: for what the wall clock or another's lost connection causes.
    protocol::Message next(Channel room);
    /// Whether the room has put this client out.
    bool wasExpelled(Channel room);
    /// Waits until the room puts this client out: for what another's lost connection causes. Throws if the server
    /// ends the connection, or stays silent too long.
    void awaitExpulsion(Channel room);
    bool isDisconnected();

    /// Web requests with the login's token.
    HttpResponse get(const std::string& target) const { return fetch(url_, target, token); }
    HttpResponse post(const std::string& target, const std::string& body) const {
        return fetch(url_, target, token, body);
    }

    /// Reads one response and files it. Throws Disconnected.
    void receive();

    WebSocket socket;
    std::string name, token;
    /// The vault as the server last sent it.
    protocol::VaultState vault;

private:
    template <class Answer>
    static Answer as(protocol::Response::Body body) {
        if (const auto* error = std::get_if<protocol::Error>(&body))
            throw std::runtime_error("refused: " + error->message);
        return std::get<Answer>(std::move(body));
    }

    std::string url_;
    std::uint32_t lastId_ = 0;
    std::map<std::uint32_t, protocol::Response::Body> answers_;
    std::map<Channel, Messages> inboxes_;
    std::set<Channel> closed_;
};

}  // namespace pomvale::server::test

/*
 * Plays a game client with blocking calls over one socket. Requests carry an id, and receive sorts
 * what comes back by that id into answers, room inboxes, closed rooms or the latest vault. Waiting
 * calls run receive until what they want has been filed, so messages that arrive meanwhile are
 * kept for later. Room calls lean on sync: its answer shows that the server has dealt with
 * everything sent before it.
 */
#include "server/harness/client.h"

#include <iomanip>
#include <ostream>
#include <utility>

#include "protocol/names.h"
#include "protocol/rooms/core.h"

namespace pomvale::protocol {

std::ostream& operator<<(std::ostream& out, const Message& message) {
    out << message.type;
    for (const Value& value : message.values) {
        if (const auto* text = std::get_if<Text>(&value)) {
            out << ' ' << std::quoted(*text);
        } else {
            // showpoint prints a floating 1 as 1.00000, which sets it apart from an integer 1 in a
            // failure text.
            std::visit([&](const auto& plain) { out << ' ' << std::boolalpha << std::showpoint << plain; }, value);
        }
    }
    return out;
}

}  // namespace pomvale::protocol

namespace pomvale::server::test {

using namespace protocol;

HttpResponse fetch(const std::string& url, const std::string& target, const std::string& token,
                   const std::optional<std::string>& body) {
    TcpStream stream(url);
    stream.write((body ? "POST " : "GET ") + target + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n" +
                 std::string(kTokenHeader) + ": " + token +
                 "\r\nContent-Length: " + std::to_string(body.value_or("").size()) + "\r\n\r\n" + body.value_or(""));
    // The request asks for Connection: close, so reading until the stream ends gathers the whole
    // answer.
    while (stream.read()) {
    }
    const std::string& answer = stream.input;
    // Returns what follows the first occurrence of the mark. An answer cut off before it counts as
    // a lost connection.
    const auto after = [&](std::string_view mark) {
        const std::size_t found = answer.find(mark);
        if (found == std::string::npos) throw Disconnected();
        return answer.substr(found + mark.size());
    };
    const std::string type = after("Content-Type: ");
    // stoi stops at the first non-digit, so "200 OK" gives 200.
    return {after("\r\n\r\n"), std::stoi(after("HTTP/1.1 ")), type.substr(0, type.find('\r'))};
}

std::uint32_t Client::post(Request::Body request) {
    socket.send(encode(Request{++lastId_, std::move(request)}));
    return lastId_;
}

Response::Body Client::await(std::uint32_t id) {
    while (!answers_.contains(id)) receive();
    // Extracting removes the answer, so an id can be awaited once; a second await would go on
    // receiving.
    return std::move(answers_.extract(id).mapped());
}

Error Client::errorOf(Request::Body request) {
    const Response::Body answer = ask(std::move(request));
    return std::holds_alternative<Error>(answer) ? std::get<Error>(answer) : Error{};
}

void Client::receive() {
    const auto bytes = socket.receive();
    if (!bytes) throw Disconnected();
    auto [id, body] = decodeResponse(*bytes).value();
    // The id means the room's channel for messages and closings, and the request for other
    // answers. The vault has a single slot, where a newer state replaces the older one.
    if (auto* message = std::get_if<Message>(&body)) {
        inboxes_[id].push_back(std::move(*message));
    } else if (auto* state = std::get_if<VaultState>(&body)) {
        vault = std::move(*state);
    } else if (std::holds_alternative<RoomClosed>(body)) {
        closed_.insert(id);
    } else {
        answers_[id] = std::move(body);
    }
}

void Client::logIn(const std::string& newName, const std::string& password) {
    token = expect<LoggedIn>(Login{std::string(kDefaultGameId), newName, password}).token;
    name = newName;
}

Channel Client::join(JoinRoom request) {
    // The id of the join request becomes the room's channel, and later messages to and from the
    // room carry it. A refused join throws in as.
    const Channel channel = post(std::move(request));
    as<Joined>(await(channel));
    return channel;
}

Channel Client::joinCoreRoom() {
    const Channel room = join({std::string(core::kRoomIdPrefix) + name, std::string(core::kRoomType), true});
    take(room);
    return room;
}

void Client::send(Channel room, Message message) {
    // Reuses the channel as id instead of drawing a new one, and awaits no answer to the message
    // itself; the sync does the waiting.
    socket.send(encode(Request{room, std::move(message)}));
    sync();
}

void Client::leave(Channel room) {
    socket.send(encode(Request{room, LeaveRoom{}}));
    sync();
}

Messages Client::take(Channel room) {
    sync();
    return std::exchange(inboxes_[room], {});
}

Message Client::next(Channel room) {
    // Does not sync: the awaited message may be caused by something that this client did not send,
    // so it blocks until one arrives.
    Messages& inbox = inboxes_[room];
    while (inbox.empty()) receive();
    Message first = std::move(inbox.front());
    inbox.erase(inbox.begin());
    return first;
}

bool Client::wasExpelled(Channel room) {
    sync();
    return closed_.contains(room);
}

void Client::awaitExpulsion(Channel room) {
    while (!closed_.contains(room)) receive();
}

bool Client::isDisconnected() {
    // Other exceptions, such as a refused sync, pass through to the test.
    try {
        sync();
        return false;
    } catch (const Disconnected&) {
        return true;
    }
}

}  // namespace pomvale::server::test

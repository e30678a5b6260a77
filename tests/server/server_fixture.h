#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

#include "server/harness/client.h"
#include "server/harness/temp_folder.h"
#include "server/operator.h"
#include "server/server.h"

namespace pomvale::server::test {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A real server on a free port, with an empty database and a manual clock: `server->advance(5s)`.
class ServerTest : public testing::Test {
protected:
    /// Logs a player in, which makes the account if it is new.
    Client player(const std::string& name) {
        Client client(server->url());
        client.logIn(name);
        return client;
    }

    /// Starts the server again on the same data, with `options` as they are now.
    void restart() { server.emplace(options); }

    TempFolder folder;
    /// The market rooms' screens keep their picture, which would be one more message in every long wait.
    Options options = [this] {
        Options quiet = Options::forTests(folder.path());
        quiet.screenPictureEvery = {};
        return quiet;
    }();
    std::optional<Server> server{options};
    Operator op{options};
};

/// A player in one room: the client and the channel of the room.
struct Visitor {
    Visitor(Client joiner, const protocol::JoinRoom& request) : client(std::move(joiner)), room(client.join(request)) {}

    void send(protocol::Message message) { client.send(room, std::move(message)); }
    Messages take() { return client.take(room); }

    Client client;
    Channel room;
};

/// Players who join one room in turn, each a `Member` (a `Visitor`, or one with more to say): `gather({"ann", "bob"})`,
/// then `member(2)`. Their ids count from 1.
template <class Member = Visitor>
class RoomTest : public ServerTest {
protected:
    explicit RoomTest(protocol::JoinRoom request) : request_(std::move(request)) {}

    /// Each logs in and joins; what they were told meanwhile is forgotten.
    void gather(std::initializer_list<std::string> names) {
        for (const std::string& name : names) admit(player(name));
        forget();
    }
    Member& admit(Client client) { return visitors.emplace_back(std::move(client), request_); }
    Member& member(int id) { return visitors.at(id - 1); }
    void forget() {
        for (Member& visitor : visitors) visitor.take();
    }

    std::deque<Member> visitors;

private:
    protocol::JoinRoom request_;
};

}  // namespace pomvale::server::test

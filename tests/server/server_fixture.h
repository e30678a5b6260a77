#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

}  // namespace pomvale::server::test

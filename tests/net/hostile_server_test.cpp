// A server that sends what it likes: the game takes what lies beyond the bounds it shares with the real one for a
// fault, and makes no copy of it.

#include <gmock/gmock.h>

#include <thread>

#include "net/client.h"
#include "protocol/wire.h"
#include "server/transport/transport.h"
#include "support/event_loop.h"

namespace pomvale::net {
namespace {

using namespace protocol;

/// Answers a login with a vault that no server can hold, and every sync at once.
class Liar final : public server::SocketHandler {
public:
    Liar(server::Socket& socket, VaultState vault) : socket_(socket), vault_(std::move(vault)) {}

    void onMessage(std::string_view bytes) override {
        const std::optional<Request> request = decodeRequest(bytes);
        if (!request) return;
        if (std::holds_alternative<Login>(request->body)) {
            socket_.send(encode(Response{kUnasked, vault_}));
            socket_.send(encode(Response{request->id, LoggedIn{"simpleann", "token"}}));
        } else {
            socket_.send(encode(Response{request->id, Done{}}));
        }
    }
    void onClosed() override {}

private:
    server::Socket& socket_;
    VaultState vault_;
};

class HostileServer : public testing::Test {
protected:
    /// Logs in, and tells what the vault holds afterwards and what error, if any, the login met.
    std::pair<std::size_t, std::string> logInTo(VaultState vault) {
        test::needEventLoop();
        server::Transport transport(server::Options{});
        std::thread network([&] {
            transport.run({.onSocket = [&](server::Socket& socket) { return std::make_shared<Liar>(socket, vault); },
                           .onRequest =
                               [](server::HttpRequest, server::HttpReply reply) {
                                   reply({"", 404});
                               }});
        });
        std::string error;
        {
            Scheduler scheduler(0ms);
            Scope scope(scheduler);
            Client client(scheduler, {.server = transport.url()});
            client.login(
                scope, "ann", "pw", [](const std::string&) {}, [&](const Error& failed) { error = failed.type; });
            Client* const clients[] = {&client};
            settle(clients, true);
            vaultSize_ = client.vault.items().size();
        }
        transport.stop();
        network.join();
        return {vaultSize_, error};
    }

    std::size_t vaultSize_ = 0;
};

TEST_F(HostileServer, AVaultBeyondTheBoundsIsAFaultAndNoCopyIsMade) {
    VaultState huge;
    for (int item = 0; item < 400; ++item) huge.items.push_back({"item" + std::to_string(item), 4'000'000'000u});
    const auto [copies, error] = logInTo(huge);
    EXPECT_EQ(copies, 0u);
    EXPECT_FALSE(error.empty());

    const VaultState fair{.coins = 5, .items = {{"fez", 3}, {"afro", kMaxCopiesOfAnItem}}};
    EXPECT_EQ(logInTo(fair), std::pair(std::size_t{3 + kMaxCopiesOfAnItem}, std::string()));
}

}  // namespace
}  // namespace pomvale::net

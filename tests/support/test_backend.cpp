#include "support/test_backend.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "server/harness/temp_folder.h"
#include "server/operator.h"
#include "server/server.h"
#include "server/store/accounts.h"
#include "server/store/database.h"
#include "server/store/transaction.h"
#include "server/store/vault.h"
#include "support/event_loop.h"
#include "support/faults.h"

namespace pomvale::test {

struct TestBackend::Parts {
    server::test::TempFolder folder;
    server::Options options = server::Options::forTests(folder.path() / "server");
    std::unique_ptr<server::Server> server;
    std::unique_ptr<server::Operator> op;
};

TestBackend::TestBackend(const Tweak& tweak) : parts_(std::make_unique<Parts>()) {
    needEventLoop();
    failOnFaults();
    parts_->options.manualClockStart = std::chrono::duration_cast<std::chrono::seconds>(kStart);
    if (tweak) tweak(parts_->options);
    parts_->server = std::make_unique<server::Server>(parts_->options);
    url_ = parts_->server->url();
}

TestBackend::~TestBackend() = default;

std::string TestBackend::folder() const {
    return parts_->folder.path();
}

void TestBackend::attach(const Scope& scope, net::Client& client) {
    games_.push_back({scope.life(), &scope.scheduler(), &client});
}

void TestBackend::settle(bool serverActed) {
    std::erase_if(games_, [](const Game& game) { return !game.life.active(); });
    std::vector<net::Client*> clients;
    for (const Game& game : games_) clients.push_back(game.client);
    if (!net::settle(clients, serverActed)) throw std::runtime_error("the server did not answer");
}

void TestBackend::frames(int count) {
    settle();
    for (int frame = 0; frame < count; ++frame) {
        for (const Game& game : games_) game.scheduler->advanceFrame();
        settle();
        const Millis now(++frames_ * 1000 / kFramesPerSecond);
        const Millis step = now - std::exchange(elapsed_, now);
        if (parts_->server) settle(parts_->server->advance(step));
    }
}

void TestBackend::leap(Millis time) {
    settle();
    elapsed_ += time;
    frames_ = elapsed_.count() * kFramesPerSecond / 1000;
    if (parts_->server) settle(parts_->server->leap(time));
}

void TestBackend::stop() {
    parts_->server.reset();
    settle(true);
}

server::Operator& TestBackend::op() {
    if (!parts_->op) parts_->op = std::make_unique<server::Operator>(parts_->options);
    return *parts_->op;
}

server::Operator& TestBackend::operatorFor(const std::string& name) {
    settle();
    try {
        op().dump(name);
    } catch (const std::runtime_error&) {
        op().setPassword(name, kPassword);
    }
    return op();
}

void TestBackend::setCoins(const std::string& name, int coins) {
    operatorFor(name).setCoins(name, coins);
}

void TestBackend::give(const std::string& name, const std::string& item, int count) {
    operatorFor(name).give(name, item, count);
}

void TestBackend::take(const std::string& name, const std::string& item, int count) {
    settle();
    server::Database database{parts_->options.dataDir, false};
    server::Transaction tx{database, unixTime().count() / 1000};
    database.transact([&] {
        const auto player = server::accounts::find(tx, name);
        if (!player) throw std::runtime_error("no player " + name);
        server::vault::change(tx, player->id, {.item = item, .count = -count}, "Taken");
    });
}

void TestBackend::set(const std::string& name, const std::string& key, const Json& value) {
    operatorFor(name).set(name, key, value.document());
}

Json TestBackend::dump(const std::string& name) {
    settle();
    return Json::fromDocument(op().dump(name));
}

}  // namespace pomvale::test

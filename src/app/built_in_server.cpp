#include "app/built_in_server.h"

#include <stdexcept>
#include <thread>

#include "server/server.h"

namespace pomvale::app {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 10s;
constexpr auto kPollPeriod = 10ms;

}  // namespace

BuiltInServer::BuiltInServer(const server::Options& options) : lock_(options.dataDir) {
    // Another game may hold the folder while it is still starting its server, or already closing it.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!lock_.take()) {
        url_ = lock_.published();
        if (!url_.empty()) return;
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(options.dataDir.string() + ": in use by a game that does not answer");
        std::this_thread::sleep_for(kPollPeriod);
    }
    server_ = std::make_unique<server::Server>(options);
    url_ = server_->url();
    lock_.publish(url_);
}

BuiltInServer::~BuiltInServer() = default;

}  // namespace pomvale::app

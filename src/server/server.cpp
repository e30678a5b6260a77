/*
 * Builds the transport, the backend and the web service, and serves them from one network thread.
 * Callers on other threads post their work to the transport and wait on a future: the constructor
 * until the backend reports that it has started, `moveClock` until the clock has come to rest.
 */
#include "server/server.h"

#include <future>
#include <thread>

#include "server/backend.h"
#include "server/session.h"
#include "server/transport/transport.h"
#include "server/web/web_service.h"

namespace pomvale::server {

struct Server::Parts {
    explicit Parts(Options given) : options(std::move(given)) {}

    // The thread uses the other members until `run` returns, so it is joined before any of them is
    // destroyed.
    ~Parts() {
        transport.stop();
        networkThread.join();
    }

    void serve() {
        transport.run({
            .onSocket = [this](Socket& socket) { return std::make_shared<Session>(backend, socket); },
            .onRequest = [this](HttpRequest request,
                                HttpReply reply) { web.handle(std::move(request), std::move(reply)); },
        });
    }

    // The order of the members matters: each is built from those above it, and the thread comes
    // last because it begins to serve at once.
    const Options options;
    Transport transport{options};
    Backend backend{options, transport};
    WebService web{backend};
    std::thread networkThread{[this] { serve(); }};
};

Server::Server(Options options) : parts_(std::make_unique<Parts>(std::move(options))) {
    std::promise<void> started;
    // The references to `started` hold because the constructor does not return before the value is
    // set.
    parts_->transport.post([&] { parts_->backend.start([&] { started.set_value(); }); });
    started.get_future().wait();
}

Server::~Server() = default;

const std::string& Server::url() const {
    return parts_->transport.url();
}

bool Server::advance(std::chrono::milliseconds time) {
    return moveClock(time, /*leap=*/false);
}

bool Server::leap(std::chrono::milliseconds time) {
    return moveClock(time, /*leap=*/true);
}

// Blocks until the work is done, so it must not be called on the network thread, which would wait
// for itself.
bool Server::moveClock(std::chrono::milliseconds time, bool leap) {
    if (!parts_->options.manualClock) throw std::logic_error("only a manual clock can be advanced");
    // Shared, because a `Task` must be copyable and a promise is not.
    const auto done = std::make_shared<std::promise<bool>>();
    std::future<bool> finished = done->get_future();
    parts_->transport.post([=, this] {
        Clock& clock = parts_->backend.clock;
        // `due` is worked out before the clock moves; by the time `told` runs, the timers that
        // fell due have left the map.
        Task told = [done, due = clock.anyDueWithin(time)] { done->set_value(due); };
        leap ? clock.leap(time, std::move(told)) : clock.advance(time, std::move(told));
    });
    return finished.get();
}

}  // namespace pomvale::server

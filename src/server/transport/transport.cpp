#include "server/transport/transport.h"

#include <fmt/core.h>

#include <thread>
#include "server/runtime/log.h"

#include "server/transport/io_threads.h"

namespace pomvale::server {

using namespace transport;
using asio::ip::tcp;

namespace {

/// The pause after a failed accept, which as a rule means that the process is out of file descriptors.
constexpr std::chrono::milliseconds kAcceptRetry{100};
/// The I/O threads that a server takes unless it is told.
constexpr std::size_t kMostUsualIoThreads = 4;

std::size_t ioThreadCount(const Options& options) {
    if (options.ioThreads > 0) return options.ioThreads;
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostUsualIoThreads);
}

std::optional<asio::ssl::context> tlsContext(const Options& options) {
    if (options.tlsCertificate.empty() && options.tlsKey.empty()) return std::nullopt;
    asio::ssl::context context(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    ErrorCode error;
    context.use_certificate_chain_file(options.tlsCertificate.string(), error);
    if (error) throw std::runtime_error(fmt::format("cannot use the certificate {}", options.tlsCertificate.string()));
    context.use_private_key_file(options.tlsKey.string(), asio::ssl::context::pem, error);
    if (error) throw std::runtime_error(fmt::format("cannot use the key {}", options.tlsKey.string()));
    return context;
}

}  // namespace

struct Transport::State {
    explicit State(const Options& options) : tls(tlsContext(options)) {
        site.dropsSilentPeers = !options.manualClock;
        limits.maxBufferedBodyBytes = options.maxBufferedRequestBytes;
        limits.maxConnectionsPerAddress = options.maxConnectionsPerAddress;
        site.limits = &limits;
        site.writeTimer = &writeTimer;
        // With one, the network thread serves the connections itself.
        if (const std::size_t count = ioThreadCount(options); count > 1) {
            for (std::size_t i = 0; i < count; ++i) {
                ioThreads.push_back(std::make_unique<IoThread>(game, limits, site.dropsSilentPeers));
            }
        }
        try {
            listen(options);
        } catch (const boost::system::system_error& error) {
            throw std::runtime_error(
                fmt::format("cannot listen on {}:{}: {}", options.host, options.port, error.code().message()));
        }
    }

    State(const State&) = delete;
    /// The connections waiting to be written die while the context that their sockets belong to still lives.
    ~State() {
        for (const auto& thread : ioThreads) thread->stop();
        site.toWrite.clear();
        site.writing.clear();
    }

    void listen(const Options& options) {
        const tcp::endpoint endpoint =
            *tcp::resolver(context).resolve(options.host, std::to_string(options.port)).begin();
        if (!endpoint.address().is_loopback() && !tls && !options.allowPlaintext) {
            throw std::runtime_error(
                fmt::format("passwords would reach {} unencrypted: give --tls-cert and --tls-key, or --allow-plaintext",
                            options.host));
        }
        acceptor.open(endpoint.protocol());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen();
        const bool bareIpv6 = options.host.find(':') != std::string::npos;
        url = fmt::format("{}://{}:{}", tls ? "https" : "http", bareIpv6 ? "[" + options.host + "]" : options.host,
                          acceptor.local_endpoint().port());
    }

    /// Takes the next connection onto the next thread in turn, where it stays.
    void accept() {
        IoThread* const thread = ioThreads.empty() ? nullptr : ioThreads[nextThread++ % ioThreads.size()].get();
        acceptor.async_accept(thread ? thread->context : context, [this, thread](ErrorCode error, TcpSocket socket) {
            if (error) {
                acceptRetry.expires_after(kAcceptRetry);
                return acceptRetry.async_wait([this](const ErrorCode&) { accept(); });
            }
            accept();
            AddressSlot slot = takeAddressSlot(limits, socket.remote_endpoint(error).address().to_string());
            if (!slot) return;  // The socket closes as it goes.
            socket.set_option(tcp::no_delay(true), error);
            Site& served = thread ? thread->site : site;
            auto start = [this, &served, slot = std::move(slot), socket = std::move(socket)]() mutable {
                std::make_shared<HttpConnection>(Stream(std::move(socket), tls ? &*tls : nullptr), served,
                                                 std::move(slot))
                    ->start();
            };
            if (!thread) return start();
            asio::post(thread->context, std::move(start));
        });
    }

    void checkSilence() {
        silenceCheck.expires_after(SocketConnection::kSilenceRound);
        silenceCheck.async_wait([this](const ErrorCode& cancelled) {
            if (cancelled) return;
            ++site.silenceRound;
            for (SocketConnection* socket : site.sockets) socket->checkSilence();
            checkSilence();
        });
    }

    // Declared ahead of the contexts, whose unfinished operations own connections that refer to them. The game
    // thread's context goes first: what waits in it may hold connections of the I/O threads.
    Limits limits;
    Site site;
    std::optional<asio::ssl::context> tls;
    std::vector<std::unique_ptr<IoThread>> ioThreads;
    std::size_t nextThread = 0;
    asio::io_context context{/*concurrency_hint=*/1};
    GameSide game{context};
    tcp::acceptor acceptor{context};
    asio::steady_timer acceptRetry{context};
    asio::steady_timer alarm{context};
    /// One timer for the silence of all sockets, rather than one per socket that every message would reset.
    asio::steady_timer silenceCheck{context};
    /// For the rare round of writing that waits for its pause while the loop never runs out of work.
    asio::steady_timer writeTimer{context};
    std::string url;
};

Transport::Transport(const Options& options) : state_(std::make_unique<State>(options)) {}

Transport::~Transport() = default;

const std::string& Transport::url() const {
    return state_->url;
}

void Transport::run(Handlers handlers) {
    state_->game.handlers = handlers;
    state_->site.handlers = std::move(handlers);
    for (const auto& thread : state_->ioThreads) thread->start();
    state_->accept();
    if (state_->site.dropsSilentPeers && state_->ioThreads.empty()) state_->checkSilence();
    // Whatever is ready runs first; what was queued for sockets meanwhile goes out before the loop waits.
    Site& site = state_->site;
    GameSide& game = state_->game;
    while (!state_->context.stopped()) {
        try {
            state_->context.poll();
            if (!game.withCommands.empty()) {
                game.handOver();
            } else if (!site.toWrite.empty()) {
                SocketConnection::writeQueued(site);
            } else {
                state_->context.run_one();
            }
        } catch (const std::exception& fault) {
            logFault(fault);
        }
    }
}

void Transport::stop() {
    post([this] {
        state_->context.stop();
        while (!state_->site.sockets.empty()) (*state_->site.sockets.begin())->finish();
        while (!state_->game.sockets.empty()) (*state_->game.sockets.begin())->closed();
        for (const auto& thread : state_->ioThreads) thread->stop();
    });
}

void Transport::post(std::function<void()> task) {
    asio::post(state_->context, std::move(task));
}

void Transport::setAlarm(std::chrono::milliseconds delay, std::function<void()> task) {
    state_->alarm.expires_after(delay);
    state_->alarm.async_wait([task = std::move(task)](const ErrorCode& cancelled) {
        if (!cancelled) task();
    });
}

}  // namespace pomvale::server

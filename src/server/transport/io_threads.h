#pragma once

// For transport.cpp only: Boost compiles slowly.

#include <atomic>
#include <deque>
#include <optional>
#include <thread>

#include "server/runtime/log.h"
#include "server/transport/http_connection.h"

/// Connections served by a pool of I/O threads, while their handlers (the rooms, the rules and the store's callers)
/// stay on the one network thread, so that no room needs a lock. Each connection lives on one I/O thread, which reads,
/// frames and writes it as the network thread does when it serves the connections itself. The two sides talk in
/// batches: what the network thread asks of the connections of one I/O thread in one of its turns goes over in one
/// hand-over, and what an I/O thread has for the network thread in one of its turns in one task.
namespace pomvale::server::transport {

class IoThread;
class GameSocket;

/// How the network thread names a connection of an I/O thread. `connection` is read and cleared on that thread only.
struct Link {
    Link(IoThread& thread, SocketConnection& connection) : thread(thread), connection(&connection) {}

    /// A connection stops reading while the network thread holds this much that it read and the handler has not taken.
    static constexpr std::size_t kMaxUnconsumed = 64 * 1024;

    IoThread& thread;
    SocketConnection* connection;
    std::atomic<std::size_t> unconsumed{0};
};

/// What the network thread asks of a connection.
struct Command {
    enum class Kind : std::uint8_t { Send, SendShared, Close, Resume };
    Kind kind;
    std::shared_ptr<Link> link;
    std::string own;
    MessageHead head;
    SharedBytes shared;
};

/// What an I/O thread tells the network thread about a connection.
struct SocketEvent {
    enum class Kind : std::uint8_t { Opened, Message, Closed };
    Kind kind;
    std::shared_ptr<GameSocket> socket;
    std::string bytes;
};

/// The network thread's part of the pool: the handlers, and the sockets as it sees them.
struct GameSide {
    explicit GameSide(asio::io_context& context) : context(context) {}

    asio::io_context& context;
    Transport::Handlers handlers;
    std::unordered_set<GameSocket*> sockets;
    /// The threads that commands were given for in this turn, which `handOver` passes on.
    std::vector<IoThread*> withCommands;
    bool handOverPosted = false;

    void handOver();
};

/// A connection of an I/O thread, as the network thread and its handler see it. It keeps the messages that have arrived
/// until the handler wants them, and owns itself from its opening until it is closed.
class GameSocket final : public Socket, public std::enable_shared_from_this<GameSocket> {
public:
    GameSocket(GameSide& game, std::shared_ptr<Link> link, std::string peerAddress)
        : game_(game), link_(std::move(link)), peerAddress_(std::move(peerAddress)) {}

    void opened() {
        self_ = shared_from_this();
        game_.sockets.insert(this);
        handler_ = game_.handlers.onSocket(*this);
    }

    void arrived(std::string bytes) {
        inbound_.push_back(std::move(bytes));
        deliver();
    }

    /// The connection has ended, or the transport stops: the handler's last call.
    void closed() {
        const auto self = std::move(self_);
        if (!self) return;
        closing_ = true;
        game_.sockets.erase(this);
        inbound_.clear();
        std::exchange(handler_, nullptr)->onClosed();
    }

    void send(std::string bytes) override { command({Command::Kind::Send, link_, std::move(bytes), {}, nullptr}); }

    void send(MessageHead head, SharedBytes tail) override {
        command({Command::Kind::SendShared, link_, {}, head, std::move(tail)});
    }

    void setReading(bool reading) override {
        if (std::exchange(wantsMessages_, reading) == reading || !reading || deliverPosted_) return;
        // Not at once: a handler that resumes reading is not called back before it has returned.
        deliverPosted_ = true;
        asio::post(game_.context, [self = shared_from_this()] {
            self->deliverPosted_ = false;
            self->deliver();
        });
    }

    void close() override {
        if (std::exchange(closing_, true) || !self_) return;
        // After the messages that were sent before it.
        sendCommand({Command::Kind::Close, link_, {}, {}, nullptr});
    }

    const std::string& peerAddress() const override { return peerAddress_; }

private:
    void command(Command command) {
        if (closing_ || !self_) return;
        sendCommand(std::move(command));
    }

    void sendCommand(Command command);

    /// Hands the handler what has arrived, one message at a time while it wants them.
    void deliver() {
        while (wantsMessages_ && !closing_ && handler_ && !inbound_.empty()) {
            const std::string bytes = std::move(inbound_.front());
            inbound_.pop_front();
            const auto handler = handler_;
            handler->onMessage(bytes);
            taken(bytes.size());
        }
    }

    /// Lets the connection read again once the handler has taken enough of what it had stopped for.
    void taken(std::size_t bytes) {
        const std::size_t before = link_->unconsumed.fetch_sub(bytes);
        if (before > Link::kMaxUnconsumed && before - bytes <= Link::kMaxUnconsumed) {
            sendCommand({Command::Kind::Resume, link_, {}, {}, nullptr});
        }
    }

    GameSide& game_;
    std::shared_ptr<Link> link_;
    std::string peerAddress_;
    std::shared_ptr<GameSocket> self_;
    std::shared_ptr<SocketHandler> handler_;
    std::deque<std::string> inbound_;
    bool wantsMessages_ = true;
    bool deliverPosted_ = false;
    bool closing_ = false;
};

/// One thread of the pool, with its own loop, its own site of connections and its own silence check.
class IoThread {
public:
    IoThread(GameSide& game, Limits& limits, bool dropsSilentPeers) : game_(game) {
        site.limits = &limits;
        site.dropsSilentPeers = dropsSilentPeers;
        site.writeTimer = &writeTimer_;
        site.handlers.onSocket = [this](Socket& socket) { return bridge(static_cast<SocketConnection&>(socket)); };
        site.handlers.onRequest = [this](HttpRequest request, HttpReply reply) {
            forwardRequest(std::move(request), std::move(reply));
        };
    }

    IoThread(const IoThread&) = delete;

    /// The connections waiting to be written die while the context that their sockets belong to still lives.
    ~IoThread() {
        stop();
        site.toWrite.clear();
        site.writing.clear();
    }

    void start() {
        thread_ = std::thread([this] { serve(); });
    }

    /// Ends every connection and the thread, and waits for it.
    void stop() {
        if (!thread_.joinable()) return;
        asio::post(context, [this] {
            context.stop();
            while (!site.sockets.empty()) (*site.sockets.begin())->finish();
        });
        thread_.join();
    }

    /// From the network thread: takes a command, which goes over with the others of this turn.
    void take(Command command) {
        if (outbox_.empty()) game_.withCommands.push_back(this);
        outbox_.push_back(std::move(command));
    }

    /// From the network thread: passes on the commands of this turn.
    void handOver() {
        bool wasEmpty = false;
        {
            const std::lock_guard lock(inboxMutex_);
            wasEmpty = inbox_.empty();
            if (wasEmpty) {
                std::swap(inbox_, outbox_);
            } else {
                std::move(outbox_.begin(), outbox_.end(), std::back_inserter(inbox_));
            }
        }
        outbox_.clear();
        if (wasEmpty) asio::post(context, [this] { carryOut(); });
    }

    // Declared ahead of the context, whose unfinished operations own connections that refer to them.
    Site site;
    asio::io_context context{/*concurrency_hint=*/1};

private:
    /// The I/O thread's side of a connection's handler: passes on what arrives, and stops the connection reading
    /// while the network thread has much of it to take.
    class Bridge final : public SocketHandler {
    public:
        Bridge(IoThread& thread, std::shared_ptr<Link> link, std::shared_ptr<GameSocket> socket)
            : thread_(thread), link_(std::move(link)), socket_(std::move(socket)) {}

        void onMessage(std::string_view bytes) override {
            const std::size_t held = link_->unconsumed.fetch_add(bytes.size()) + bytes.size();
            thread_.tell({SocketEvent::Kind::Message, socket_, std::string(bytes)});
            if (held > Link::kMaxUnconsumed) link_->connection->setReading(false);
        }

        void onClosed() override {
            link_->connection = nullptr;
            thread_.tell({SocketEvent::Kind::Closed, socket_, {}});
        }

    private:
        IoThread& thread_;
        std::shared_ptr<Link> link_;
        std::shared_ptr<GameSocket> socket_;
    };

    std::shared_ptr<SocketHandler> bridge(SocketConnection& connection) {
        auto link = std::make_shared<Link>(*this, connection);
        auto socket = std::make_shared<GameSocket>(game_, link, connection.peerAddress());
        tell({SocketEvent::Kind::Opened, socket, {}});
        return std::make_shared<Bridge>(*this, std::move(link), std::move(socket));
    }

    /// A web request is answered on the network thread, and its answer written here.
    void forwardRequest(HttpRequest request, HttpReply reply) {
        asio::post(game_.context, [this, request = std::move(request), reply = std::move(reply)]() mutable {
            game_.handlers.onRequest(std::move(request), [this, reply = std::move(reply)](HttpResponse answer) {
                asio::post(context, [reply, answer = std::move(answer)]() mutable { reply(std::move(answer)); });
            });
        });
    }

    /// Gathers what the network thread is to hear, and sends it over in one task at the end of this turn.
    void tell(SocketEvent event) {
        toGame_.push_back(std::move(event));
        if (std::exchange(toGamePosted_, true)) return;
        asio::post(context, [this] {
            toGamePosted_ = false;
            asio::post(game_.context, [events = std::exchange(toGame_, {})]() mutable {
                for (SocketEvent& event : events) {
                    switch (event.kind) {
                        case SocketEvent::Kind::Opened: event.socket->opened(); break;
                        case SocketEvent::Kind::Message: event.socket->arrived(std::move(event.bytes)); break;
                        case SocketEvent::Kind::Closed: event.socket->closed(); break;
                    }
                }
            });
        });
    }

    /// Carries out the commands that the network thread handed over, in their order.
    void carryOut() {
        {
            const std::lock_guard lock(inboxMutex_);
            std::swap(inbox_, carrying_);
        }
        for (Command& command : carrying_) {
            SocketConnection* const connection = command.link->connection;
            if (!connection) continue;
            switch (command.kind) {
                case Command::Kind::Send: connection->send(std::move(command.own)); break;
                case Command::Kind::SendShared: connection->send(command.head, std::move(command.shared)); break;
                case Command::Kind::Close: connection->close(); break;
                case Command::Kind::Resume: connection->setReading(true); break;
            }
        }
        carrying_.clear();
    }

    /// As the network thread's loop: whatever is ready runs first, and what was queued meanwhile is written before the
    /// loop waits.
    void serve() {
        if (site.dropsSilentPeers) checkSilence();
        while (!context.stopped()) {
            try {
                context.poll();
                if (!site.toWrite.empty()) {
                    SocketConnection::writeQueued(site);
                } else {
                    context.run_one();
                }
            } catch (const std::exception& fault) {
                logFault(fault);
            }
        }
    }

    void checkSilence() {
        silenceCheck_.expires_after(SocketConnection::kSilenceRound);
        silenceCheck_.async_wait([this](const ErrorCode& cancelled) {
            if (cancelled) return;
            ++site.silenceRound;
            for (SocketConnection* socket : site.sockets) socket->checkSilence();
            checkSilence();
        });
    }

    GameSide& game_;
    asio::steady_timer writeTimer_{context};
    asio::steady_timer silenceCheck_{context};
    /// Keeps `run_one` waiting while the thread has no connection.
    asio::executor_work_guard<asio::io_context::executor_type> busy_{context.get_executor()};
    std::thread thread_;

    /// On the network thread: the commands of its current turn.
    std::vector<Command> outbox_;
    /// Handed over and not yet carried out, and being carried out.
    std::mutex inboxMutex_;
    std::vector<Command> inbox_, carrying_;
    /// On this thread: what the network thread is to hear at the end of this turn.
    std::vector<SocketEvent> toGame_;
    bool toGamePosted_ = false;
};

inline void GameSocket::sendCommand(Command command) {
    link_->thread.take(std::move(command));
    if (std::exchange(game_.handOverPosted, true)) return;
    asio::post(game_.context, [&game = game_] { game.handOver(); });
}

inline void GameSide::handOver() {
    handOverPosted = false;
    for (IoThread* thread : withCommands) thread->handOver();
    withCommands.clear();
}

}  // namespace pomvale::server::transport

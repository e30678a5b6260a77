/*
 * Runs a WebSocket connection on Qt's event loop behind a private link object. The link moves from
 * connecting to open to lost and never back. Messages sent early wait in a backlog until it opens,
 * and a heartbeat then checks that the far side still answers. Socket errors, disconnection,
 * silence and an expired deadline all end in `lose`, which reports the end once.
 */
#include "platform/io/web_socket.h"

#include <QSslConfiguration>
#include <QTimer>
#include <QWebSocket>
#include <utility>
#include <vector>

#include "platform/io/tls.h"

namespace pomvale {
namespace {

// A cable that is pulled closes nothing, so the far side has to keep showing signs of life.
constexpr Millis kPingPeriod = 10s;
constexpr int kMostUnansweredPings = 3;

}  // namespace

// As a QObject it is the receiver of its own queued calls, and Qt drops those still pending when
// it is destroyed.
class WebSocket::Link : public QObject {
public:
    Link(Scheduler& scheduler, Options options) : scheduler_(scheduler), options_(std::move(options)) {
        // Queued, so that the game never runs inside the socket's code, nor a handler inside `send`.
        const auto on = [this](auto signal, auto handler) {
            connect(&socket_, signal, this, handler, Qt::QueuedConnection);
        };
        on(&QWebSocket::connected, [this] { opened(); });
        on(&QWebSocket::binaryMessageReceived, [this](const QByteArray& message) { received(message); });
        on(&QWebSocket::pong, [this] { unansweredPings_ = 0; });
        on(&QWebSocket::disconnected, [this] { lose(socket_.errorString().toStdString()); });
        on(qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
           [this] { lose(socket_.errorString().toStdString()); });
        connect(
            &deadline, &QTimer::timeout, this, [this] { lose("No answer in time"); }, Qt::QueuedConnection);
        connect(
            &heartbeat_, &QTimer::timeout, this, [this] { ping(); }, Qt::QueuedConnection);
        deadline.setSingleShot(true);

        const QUrl url(QString::fromStdString(options_.url));
        // The settings and limits have to be in place before `open` starts the connection.
        if (url.scheme() == "wss") socket_.setSslConfiguration(tlsTrusting(options_.caFile));
        socket_.setMaxAllowedIncomingMessageSize(options_.maxMessageBytes);
        socket_.setMaxAllowedIncomingFrameSize(options_.maxMessageBytes);
        socket_.open(url);
    }

    // The socket is destroyed before the QObject base that holds the connections, so they are cut
    // first.
    ~Link() override { socket_.disconnect(this); }

    void send(QByteArray message) {
        if (state_ == State::kConnecting) backlog_.push_back(std::move(message));
        if (state_ != State::kOpen) return;
        socket_.sendBinaryMessage(message);
        socket_.flush();
    }

    // Started and stopped by the outer class. Opening the connection does not stop it, so it can
    // also limit a wait on an open one.
    QTimer deadline;

private:
    enum class State { kConnecting, kOpen, kLost };

    void opened() {
        // A queued `connected` may arrive after the deadline has already ended the link.
        if (state_ != State::kConnecting) return;
        // Must come before the backlog is sent, or `send` would put each message back into it.
        state_ = State::kOpen;
        heartbeat_.start(kPingPeriod);
        for (QByteArray& message : std::exchange(backlog_, {})) send(std::move(message));
    }

    void ping() {
        // With a silent peer, pings go out 10, 20 and 30 seconds after opening, and the tick at 40
        // seconds finds three unanswered and gives up.
        if (unansweredPings_++ == kMostUnansweredPings) return lose("No answer in time");
        socket_.ping();
    }

    // The two handlers are called from copies, as they may destroy this link.

    void received(const QByteArray& message) {
        if (state_ != State::kOpen) return;
        // A message is as good a sign of life as a pong.
        unansweredPings_ = 0;
        const std::string_view bytes(message.constData(), message.size());
        scheduler_.dispatch([onMessage = options_.onMessage, bytes] { onMessage(bytes); });
    }

    void lose(const std::string& why) {
        // One failure can raise both `error` and `disconnected`, and the abort below may raise
        // more. Only the first gets past this line.
        if (std::exchange(state_, State::kLost) == State::kLost) return;
        deadline.stop();
        heartbeat_.stop();
        socket_.abort();
        // Comes last, because the handler may destroy this link and no member may be used after
        // that.
        scheduler_.dispatch([onClosed = options_.onClosed, &why] { onClosed(why); });
    }

    Scheduler& scheduler_;
    Options options_;
    QWebSocket socket_;
    QTimer heartbeat_;
    State state_ = State::kConnecting;
    int unansweredPings_ = 0;
    std::vector<QByteArray> backlog_;
};

WebSocket::WebSocket(Scheduler& scheduler, Options options)
    : link_(std::make_unique<Link>(scheduler, std::move(options))) {}

WebSocket::~WebSocket() = default;

void WebSocket::send(std::string_view message) {
    link_->send(QByteArray(message.data(), static_cast<qsizetype>(message.size())));
}

void WebSocket::setDeadline(Millis limit) {
    link_->deadline.start(limit);
}

void WebSocket::clearDeadline() {
    link_->deadline.stop();
}

}  // namespace pomvale

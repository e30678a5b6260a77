#pragma once

// For transport.cpp only: Boost compiles slowly.

#include <deque>
#include <unordered_set>

#include "protocol/wire.h"
#include "server/transport/stream.h"
#include "server/transport/transport.h"

namespace pomvale::server::transport {

class SocketConnection;

/// What the connections of one transport share.
struct Site {
    Transport::Handlers handlers;
    /// Whether a WebSocket that answers no pings is dropped. On a manual clock a game may rest for any length of time.
    bool dropsSilentPeers = true;
    std::unordered_set<SocketConnection*> sockets;
};

/// A WebSocket: reads one message at a time for its handler and writes a bounded queue. It owns itself from the
/// handshake until `finish`.
class SocketConnection final : public Socket, public std::enable_shared_from_this<SocketConnection> {
public:
    SocketConnection(Stream stream, Site& site) : stream_(std::move(stream)), site_(site) {
        ErrorCode ignored;
        peerAddress_ = stream_.next_layer().socket().remote_endpoint(ignored).address().to_string();
    }

    void accept(const http::request<http::string_body>& upgrade) {
        using beast::websocket::stream_base;
        stream_.set_option(stream_base::timeout{
            .handshake_timeout = kHandshakeTimeout,
            .idle_timeout = site_.dropsSilentPeers ? kSilenceTimeout : stream_base::none(),
            .keep_alive_pings = true,
        });
        stream_.binary(true);
        stream_.auto_fragment(false);
        stream_.read_message_max(protocol::kMaxRequestBytes);
        stream_.async_accept(upgrade, [this, self = shared_from_this()](const ErrorCode& error) {
            if (error) return;
            self_ = self;
            site_.sockets.insert(this);
            handler_ = site_.handlers.onSocket(*this);
            read();
        });
    }

    /// Ends the connection and tells the handler.
    void finish() {
        const auto self = std::move(self_);
        if (!self) return;
        closing_ = true;
        stream_.next_layer().close();
        site_.sockets.erase(this);
        std::exchange(handler_, nullptr)->onClosed();
    }

    void send(std::string bytes) override {
        if (closing_ || writeFailed_) return;
        queuedBytes_ += bytes.size() + kBytesPerEntry;
        if (queuedBytes_ > kMaxQueuedBytes && !queue_.empty()) return close();
        queue_.push_back(std::move(bytes));
        if (queue_.size() == 1) write();
    }

    void setReading(bool reading) override {
        wantsMessages_ = reading;
        read();
    }

    void close() override {
        if (std::exchange(closing_, true)) return;
        asio::post(stream_.get_executor(), [self = shared_from_this()] { self->finish(); });
    }

    const std::string& peerAddress() const override { return peerAddress_; }

private:
    static constexpr std::chrono::seconds kHandshakeTimeout{30};
    static constexpr std::chrono::steady_clock::duration kSilenceTimeout = std::chrono::minutes(5);
    static constexpr std::size_t kMaxQueuedBytes = 4 * 1024 * 1024;
    /// What an entry of the queue costs beside its text.
    static constexpr std::size_t kBytesPerEntry = 128;
    static constexpr std::size_t kKeptReadBuffer = 4096;

    void read() {
        if (reading_ || !wantsMessages_ || closing_) return;
        reading_ = true;
        stream_.async_read(buffer_, [this, self = shared_from_this()](const ErrorCode& error, std::size_t size) {
            if (error || closing_) return finish();
            handler_->onMessage({static_cast<const char*>(buffer_.data().data()), size});
            buffer_.clear();
            if (buffer_.capacity() > kKeptReadBuffer) buffer_.shrink_to_fit();
            reading_ = false;
            read();
        });
    }

    void write() {
        auto written = [this, self = shared_from_this()](const ErrorCode& error, std::size_t) {
            // The next read ends the connection.
            if (error) writeFailed_ = true;
            if (error || closing_) return;
            queuedBytes_ -= queue_.front().size() + kBytesPerEntry;
            queue_.pop_front();
            if (!queue_.empty()) write();
        };
        stream_.async_write(asio::buffer(queue_.front()), std::move(written));
    }

    beast::websocket::stream<Stream, /*deflateSupported=*/false> stream_;
    Site& site_;
    std::string peerAddress_;
    std::shared_ptr<SocketConnection> self_;
    std::shared_ptr<SocketHandler> handler_;
    beast::flat_buffer buffer_;
    std::deque<std::string> queue_;
    std::size_t queuedBytes_ = 0;
    bool wantsMessages_ = true;
    bool reading_ = false;
    bool writeFailed_ = false;
    bool closing_ = false;
};

}  // namespace pomvale::server::transport

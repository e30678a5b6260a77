#pragma once

// For transport.cpp only: Boost compiles slowly.

#include <utility>  // Boost 1.74 forgets it.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <memory>

namespace pomvale::server::transport {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using ErrorCode = boost::system::error_code;
using Executor = asio::io_context::executor_type;
using TcpSocket = asio::basic_stream_socket<asio::ip::tcp, Executor>;

/// A connection with or without TLS. Choosing at run time lets Beast's templates be compiled once instead of twice.
class Stream {
public:
    using executor_type = Executor;

    Stream(TcpSocket socket, asio::ssl::context* tls) : socket_(std::make_unique<TcpSocket>(std::move(socket))) {
        if (tls) {
            tls_ = std::make_unique<asio::ssl::stream<TcpSocket&>>(*socket_, *tls);
        } else {
            // So that `writeNow` never waits; the asynchronous operations wait in any case.
            ErrorCode ignored;
            socket_->non_blocking(true, ignored);
        }
    }

    Executor get_executor() { return socket_->get_executor(); }
    TcpSocket& socket() { return *socket_; }

    void handshake(std::function<void(const ErrorCode&)> done) {
        if (!tls_) return done({});
        tls_->async_handshake(asio::ssl::stream_base::server, std::move(done));
    }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        if (!tls_) return socket_->async_read_some(buffers, std::forward<Handler>(handler));
        tls_->async_read_some(firstOf<asio::mutable_buffer>(buffers), erase(std::forward<Handler>(handler)));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        if (!tls_) return socket_->async_write_some(buffers, std::forward<Handler>(handler));
        // One TLS record for a frame's header and payload.
        record_.resize(std::min(asio::buffer_size(buffers), kMaxRecord));
        asio::buffer_copy(asio::buffer(record_), buffers);
        tls_->async_write_some(asio::const_buffer(asio::buffer(record_)), erase(std::forward<Handler>(handler)));
    }

    /// Without TLS, `writeNow` writes and the socket may be read directly.
    bool isPlain() const { return !tls_; }

    /// Writes as much of `buffers` as the socket takes at once, without waiting, and returns how much that was. Always
    /// nothing with TLS, whose records go out through `async_write_some`.
    template <class Buffers>
    std::size_t writeNow(const Buffers& buffers, ErrorCode& error) {
        if (tls_) return 0;
        const std::size_t written = socket_->write_some(buffers, error);
        if (error && (error == asio::error::would_block || error == asio::error::try_again)) error = {};
        return error ? 0 : written;
    }

    void close() {
        ErrorCode ignored;
        if (socket_) socket_->close(ignored);
    }

    // How Beast ends a stream that it does not know.
    friend void beast_close_socket(Stream& stream) { stream.close(); }
    template <class Handler>
    friend void async_teardown(beast::role_type, Stream& stream, Handler&& handler) {
        stream.close();
        asio::post(stream.get_executor(), beast::bind_front_handler(std::forward<Handler>(handler), ErrorCode{}));
    }

private:
    static constexpr std::size_t kMaxRecord = 16 * 1024;

    template <class Buffer, class Buffers>
    static Buffer firstOf(const Buffers& buffers) {
        for (const Buffer buffer : beast::buffers_range_ref(buffers)) {
            if (buffer.size() > 0) return buffer;
        }
        return {};
    }

    /// Gives all of Beast's handlers one type, so that the TLS machinery too is compiled once.
    template <class Handler>
    static std::function<void(const ErrorCode&, std::size_t)> erase(Handler&& handler) {
        return [shared = std::make_shared<std::decay_t<Handler>>(std::forward<Handler>(handler))](
                   const ErrorCode& error, std::size_t size) { (*shared)(error, size); };
    }

    std::unique_ptr<TcpSocket> socket_;  // On the heap because `tls_` refers to it and streams are moved.
    std::unique_ptr<asio::ssl::stream<TcpSocket&>> tls_;
    std::string record_;
};

}  // namespace pomvale::server::transport

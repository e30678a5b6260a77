/*
 * Serves one connection as a chain of asynchronous steps: handshake, header, body, dispatch to the
 * site's handler, and the answer. After the answer the chain either starts again at the header or
 * hangs up. Each pending step holds a shared reference, so the connection ends by itself once no
 * step or reply is left. A single deadline, restarted at the start and at each answer, closes the
 * stream if the chain stalls. An upgrade request for the socket path moves the stream to a
 * SocketConnection and ends this object.
 */
#pragma once

// For transport.cpp only: Boost compiles slowly.

#include <optional>

#include "server/transport/socket_connection.h"

namespace pomvale::server::transport {

/// A fresh connection: answers HTTP requests one after the other, or hands itself over to a SocketConnection. It lives
/// for as long as an operation or an unanswered request refers to it.
class HttpConnection final : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(Stream stream, Site& site, AddressSlot slot)
        : stream_(std::move(stream)), site_(site), slot_(std::move(slot)), deadline_(stream_.get_executor()) {}

    // Gives back the reservation also when a pending read is dropped without its handler being
    // called.
    ~HttpConnection() { releaseBody(); }

    // The object must already be owned by a shared_ptr, so this cannot be called from the
    // constructor.
    void start() {
        restartDeadline();
        stream_.handshake([this, self = shared_from_this()](const ErrorCode& error) {
            if (!error) readHeader();
        });
    }

private:
    static constexpr std::chrono::seconds kTimeout{60};
    static constexpr std::size_t kMaxHeaderBytes = 16 * 1024;
    static constexpr std::size_t kMaxBodyBytes = 4 * 1024 * 1024;
    static constexpr std::size_t kDiscardChunk = 16 * 1024;

    // Setting a new expiry cancels the wait before it, whose handler then gets an error and closes
    // nothing. The weak reference keeps the timer from holding a finished connection alive.
    void restartDeadline() {
        deadline_.expires_after(kTimeout);
        deadline_.async_wait([weak = weak_from_this()](const ErrorCode& cancelled) {
            if (const auto self = weak.lock(); self && !cancelled) self->stream_.close();
        });
    }

    void readHeader() {
        // A parser serves one message only. The buffer is kept, since it may already hold the
        // start of the next request.
        parser_.emplace();
        parser_->header_limit(kMaxHeaderBytes);
        parser_->body_limit(kMaxBodyBytes);
        // In two steps: read in one, Beast 1.74 overlooks a Content-Length above the limit.
        http::async_read_header(stream_, buffer_, *parser_, Step{shared_from_this(), &HttpConnection::readBody});
    }

    void readBody() {
        // Beast sets aside the announced length at once, so many slow uploads could hold a great deal together.
        const std::size_t announced = parser_->chunked() ? kMaxBodyBytes : parser_->content_length().value_or(0);
        if (!site_.limits->reserveBody(announced)) {
            // The body stays unread and would be taken for the next request, so the connection is
            // not kept.
            return write({"The server is busy. Please try again in a moment.", 503}, false);
        }
        reservedBody_ = announced;
        http::async_read(stream_, buffer_, *parser_, Step{shared_from_this(), &HttpConnection::dispatch});
    }

    void releaseBody() {
        // The exchange sets the figure to 0, so dispatch, onError and the destructor can each call
        // this without giving bytes back twice.
        if (reservedBody_ > 0) site_.limits->releaseBody(std::exchange(reservedBody_, 0));
    }

    void dispatch() {
        releaseBody();
        auto message = parser_->release();
        const std::string target(message.target());
        if (beast::websocket::is_upgrade(message) && target == protocol::kSocketPath) {
            // The stream is moved away here, so nothing may use this connection afterwards. The
            // address slot goes with it.
            return std::make_shared<SocketConnection>(std::move(stream_), site_, std::move(slot_))->accept(message);
        }
        const Method method = message.method() == http::verb::get    ? Method::Get
                              : message.method() == http::verb::post ? Method::Post
                                                                     : Method::Other;
        // Other includes HEAD, whose answer must carry no body, while write sends whatever body it
        // is given. Closing keeps such an answer from being mixed up with a later one.
        const bool keepAlive = message.keep_alive() && method != Method::Other;
        std::string token(message[std::string(protocol::kTokenHeader)]);
        // If the peer has already gone, this gives a default address instead of throwing.
        ErrorCode ignored;
        std::string peer = stream_.socket().remote_endpoint(ignored).address().to_string();
        // The reply keeps the connection alive until it is called or dropped. No read is started
        // meanwhile, so requests are answered one at a time.
        site_.handlers.onRequest(
            {method, target, std::move(token), std::move(message.body()), std::move(peer)},
            [self = shared_from_this(), keepAlive](HttpResponse answer) { self->write(std::move(answer), keepAlive); });
    }

    void write(HttpResponse answer, bool keepAlive) {
        response_ = {};
        response_.result(answer.status);
        response_.set(http::field::content_type, answer.contentType);
        response_.set(http::field::cache_control, "no-cache");
        response_.set("X-Content-Type-Options", "nosniff");
        response_.keep_alive(keepAlive);
        response_.body() = std::move(answer.body);
        // Sets Content-Length from the body, so it must come after the body is in place.
        response_.prepare_payload();
        // This minute covers sending the answer and also reading the next request, so an idle
        // connection is closed about 60 seconds after its last answer began.
        restartDeadline();
        const auto next = keepAlive ? &HttpConnection::readHeader : &HttpConnection::hangUp;
        http::async_write(stream_, response_, Step{shared_from_this(), next});
    }

    /// Closing with input unread would reset the connection, and the peer might lose the answer.
    void hangUp() {
        ErrorCode ignored;
        stream_.socket().shutdown(TcpSocket::shutdown_send, ignored);
        discardInput();
    }

    void discardInput() {
        // The bytes are never committed to the buffer, so each read reuses the same space. The
        // loop ends when the peer closes or the deadline does.
        stream_.socket().async_read_some(buffer_.prepare(kDiscardChunk),
                                         Step{shared_from_this(), &HttpConnection::discardInput});
    }

    void onError(const ErrorCode& error) {
        releaseBody();
        // Tested first, because these two belong to the same category as the errors below and
        // would otherwise be answered with 400.
        if (error == http::error::body_limit || error == http::error::header_limit) {
            // bad_method serves only to name Beast's HTTP category. A peer that closed between or
            // within requests gets no answer, and neither does a network error; the connection
            // then ends with its last reference.
            write({"That is too large for the server.", 413}, false);
        } else if (error.category() == ErrorCode(http::error::bad_method).category() &&
                   error != http::error::end_of_stream && error != http::error::partial_message) {
            write({"Bad request", 400}, false);
        }
    }

    /// Goes on with `next` once an operation has succeeded.
    struct Step {
        std::shared_ptr<HttpConnection> connection;
        void (HttpConnection::*next)();

        void operator()(const ErrorCode& error, std::size_t) const {
            error ? connection->onError(error) : ((*connection).*next)();
        }
    };

    // Declared before the deadline, which takes its executor from the stream when it is
    // constructed.
    Stream stream_;
    Site& site_;
    AddressSlot slot_;
    std::size_t reservedBody_ = 0;
    asio::steady_timer deadline_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    // A member, because the asynchronous write refers to it until it has finished.
    http::response<http::string_body> response_;
};

}  // namespace pomvale::server::transport

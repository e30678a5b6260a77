#pragma once

// For transport.cpp only: Boost compiles slowly.

#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "protocol/wire.h"
#include "server/transport/stream.h"
#include "server/transport/transport.h"
#include "server/transport/web_socket_frames.h"

namespace pomvale::server::transport {

class SocketConnection;

/// What peers can make the server hold, all connections together, whichever thread serves them.
struct Limits {
    std::mutex mutex;
    std::size_t maxBufferedBodyBytes = 0;
    std::size_t maxConnectionsPerAddress = 0;
    /// The bodies of the requests that are being read, as their headers announced them.
    std::size_t bufferedBodyBytes = 0;
    std::unordered_map<std::string, std::size_t> connectionsFrom;

    /// Sets aside room for a body of `bytes`, unless that would pass the bound.
    bool reserveBody(std::size_t bytes) {
        const std::lock_guard lock(mutex);
        if (bytes > maxBufferedBodyBytes - bufferedBodyBytes) return false;
        bufferedBodyBytes += bytes;
        return true;
    }
    void releaseBody(std::size_t bytes) {
        const std::lock_guard lock(mutex);
        bufferedBodyBytes -= bytes;
    }
};

/// What the connections of one thread share: the network thread's, or one I/O thread's.
struct Site {
    Transport::Handlers handlers;
    /// Whether a WebSocket that answers no pings is dropped. On a manual clock a game may rest for any length of time.
    bool dropsSilentPeers = true;
    std::unordered_set<SocketConnection*> sockets;
    /// Counts the rounds of the silence check, which is the only clock that the connections read.
    std::uint32_t silenceRound = 0;
    /// The connections that something was queued for in this turn of the loop. One task at its end writes them all,
    /// rather than one task for each, which a message to a whole room would post forty times.
    std::vector<std::shared_ptr<SocketConnection>> toWrite, writing;
    bool writePosted = false;
    /// Before this, a round of writing waits while the loop has other work, and this timer (the transport's) is set
    /// for it in case the loop never runs out of work.
    std::chrono::steady_clock::time_point nextWrite;
    asio::steady_timer* writeTimer = nullptr;
    bool writeTimerSet = false;
    /// Where a connection's small write is gathered into one piece, which the system copies faster than many pieces.
    /// Shared, since such a write is done before the next connection's begins.
    std::vector<char> gathered;

    /// Shared by the sites of all I/O threads.
    Limits* limits = nullptr;
};

/// Counts a connection from its address for as long as it lives, whether as HTTP or as a WebSocket. Null if that
/// address has as many as it may.
using AddressSlot = std::shared_ptr<void>;

inline AddressSlot takeAddressSlot(Limits& limits, const std::string& address) {
    const std::lock_guard lock(limits.mutex);
    std::size_t& count = limits.connectionsFrom[address];
    if (count >= limits.maxConnectionsPerAddress) return nullptr;
    ++count;
    return {&count, [&limits, address](void*) {
                const std::lock_guard lock(limits.mutex);
                if (--limits.connectionsFrom[address] == 0) limits.connectionsFrom.erase(address);
            }};
}

/// A WebSocket: reads one message at a time for its handler, and writes all that is queued in one go with a bound on
/// the queue. Beast does the handshake, the framing after it is our own (web_socket_frames.h). It owns itself from the
/// handshake until `finish`.
class SocketConnection final : public Socket, public std::enable_shared_from_this<SocketConnection> {
public:
    /// How often the silence of every socket is checked: pinged after 5 rounds and dropped after 10.
    static constexpr std::chrono::seconds kSilenceRound{30};

    SocketConnection(Stream stream, Site& site, AddressSlot slot)
        : stream_(std::move(stream)), site_(site), slot_(std::move(slot)), reader_(kMaxMessageBytes) {
        ErrorCode ignored;
        peerAddress_ = stream_.socket().remote_endpoint(ignored).address().to_string();
    }

    void accept(const http::request<http::string_body>& upgrade) {
        using beast::websocket::stream_base;
        handshake_ = std::make_unique<Handshake>(stream_);
        handshake_->set_option(stream_base::timeout{
            .handshake_timeout = kHandshakeTimeout,
            .idle_timeout = stream_base::none(),
            .keep_alive_pings = false,
        });
        handshake_->async_accept(upgrade, [this, self = shared_from_this()](const ErrorCode& error) {
            // Beast is done with the stream, but not yet with its own state.
            asio::post(stream_.get_executor(), [self] { self->handshake_.reset(); });
            if (error) return;
            self_ = self;
            lastHeard_ = site_.silenceRound;
            site_.sockets.insert(this);
            handler_ = site_.handlers.onSocket(*this);
            pump();
        });
    }

    /// Ends the connection and tells the handler.
    void finish() {
        const auto self = std::move(self_);
        if (!self) return;
        closing_ = true;
        stream_.close();
        site_.sockets.erase(this);
        std::exchange(handler_, nullptr)->onClosed();
    }

    void send(std::string bytes) override {
        const FrameHeader header(Opcode::Binary, bytes.size());
        queue({header.view()}, std::move(bytes), nullptr);
    }

    void send(MessageHead head, SharedBytes tail) override {
        const FrameHeader header(Opcode::Binary, head.view().size() + tail->size());
        queue({header.view(), head.view()}, {}, std::move(tail));
    }

    void setReading(bool reading) override {
        // Already reading (as after every request that was answered at once): the pump under way, or the read that
        // waits, carries on.
        if (std::exchange(wantsMessages_, reading) == reading) return;
        if (!reading || reading_ || pumpPosted_) return;
        // Not at once: a handler that resumes reading is not called back before it has returned.
        pumpPosted_ = true;
        asio::post(stream_.get_executor(), [self = shared_from_this()] {
            self->pumpPosted_ = false;
            self->pump();
        });
    }

    void close() override {
        if (std::exchange(closing_, true)) return;
        asio::post(stream_.get_executor(), [self = shared_from_this()] { self->finish(); });
    }

    const std::string& peerAddress() const override { return peerAddress_; }

    /// Writes what was queued for every connection. The loop calls it whenever it has nothing else to do.
    static void writeQueued(Site& site) {
        if (site.toWrite.empty()) return;
        std::swap(site.toWrite, site.writing);
        for (const auto& connection : site.writing) {
            connection->flushDue_ = false;
            connection->flush();
        }
        site.writing.clear();
        site.nextWrite = std::chrono::steady_clock::now() + kWritePause;
        if (std::exchange(site.writeTimerSet, false)) site.writeTimer->cancel();
    }

    /// One round of the silence check: a peer that has sent nothing for a while is pinged, and dropped later.
    void checkSilence() {
        const std::uint32_t rounds = site_.silenceRound - lastHeard_;
        // Also a peer that never takes the close frame that it was sent.
        if (rounds >= kRoundsUntilDropped) {
            closing_ = true;
            return asio::post(stream_.get_executor(), [self = shared_from_this()] { self->finish(); });
        }
        if (rounds >= kRoundsUntilPinged && !pinged_) {
            pinged_ = true;
            queue({}, controlFrame(Opcode::Ping), nullptr);
        }
    }

private:
    using Handshake = beast::websocket::stream<Stream&, /*deflateSupported=*/false>;

    static constexpr std::chrono::seconds kHandshakeTimeout{30};
    static constexpr std::uint32_t kRoundsUntilPinged = 5;
    static constexpr std::uint32_t kRoundsUntilDropped = 10;
    static constexpr std::size_t kMaxMessageBytes = protocol::kMaxRequestBytes;
    static constexpr std::size_t kMaxQueuedBytes = 4 * 1024 * 1024;
    /// What an entry of the queue costs beside its bytes.
    static constexpr std::size_t kBytesPerEntry = 128;
    /// While the loop has work, a round of writing follows the last one after this long at the soonest. A write costs
    /// the system about as much for one message as for a few: a busy server thus sends each receiver's messages of a
    /// moment in one write, while one that runs out of work writes at once and never waits to write.
    static constexpr std::chrono::microseconds kWritePause{500};
    /// A write of at most this much is gathered into one piece. Most are a message or two.
    static constexpr std::size_t kMaxGatheredBytes = 16 * 1024;
    /// A queue grown by a burst is given back once it has been written.
    static constexpr std::size_t kKeptEntries = 256;

    /// One message on its way out: a head of its own, then its own bytes or shared ones.
    struct Outgoing {
        std::array<char, FrameHeader::kMaxSize + MessageHead::kMaxSize> head;
        std::uint8_t headSize = 0;
        std::string own;
        SharedBytes shared;

        std::size_t size() const { return headSize + own.size() + (shared ? shared->size() : 0); }
        std::size_t cost() const { return size() + kBytesPerEntry; }
    };

    void queue(std::initializer_list<std::string_view> heads, std::string own, SharedBytes shared) {
        if (closing_ || writeFailed_) return;
        Outgoing& entry = pending_.emplace_back();
        for (const std::string_view head : heads) {
            std::copy(head.begin(), head.end(), entry.head.begin() + entry.headSize);
            entry.headSize = static_cast<std::uint8_t>(entry.headSize + head.size());
        }
        entry.own = std::move(own);
        entry.shared = std::move(shared);
        pendingBytes_ += entry.size();
        queuedBytes_ += entry.cost();
        if (queuedBytes_ > kMaxQueuedBytes && pending_.size() + inFlight_.size() > 1) return close();
        if (writing_ || std::exchange(flushDue_, true)) return;
        site_.toWrite.push_back(shared_from_this());
        if (std::exchange(site_.writePosted, true)) return;
        asio::post(stream_.get_executor(), [&site = site_] { writeAtTurnEnd(site); });
    }

    /// At the end of the turn in which something was queued: writes it unless the last round of writing was less than
    /// `kWritePause` ago, in which case it waits for a later turn, or for the loop to run out of work. What writing
    /// queues (a closed connection tells its rooms, who tell others) waits for the next round.
    static void writeAtTurnEnd(Site& site) {
        site.writePosted = false;
        if (std::chrono::steady_clock::now() >= site.nextWrite || !site.writeTimer) return writeQueued(site);
        if (std::exchange(site.writeTimerSet, true)) return;
        site.writeTimer->expires_at(site.nextWrite);
        site.writeTimer->async_wait([&site](const ErrorCode& cancelled) {
            if (cancelled) return;
            site.writeTimerSet = false;
            writeQueued(site);
        });
    }

    /// Writes everything that is queued: at once as far as the socket takes it, and the rest when it can.
    void flush() {
        if (writing_ || pending_.empty() || !self_) return;
        std::swap(pending_, inFlight_);
        inFlightBytes_ = std::exchange(pendingBytes_, 0);
        ErrorCode error;
        const std::size_t written = writeNow(error);
        if (error) {
            writeFailed_ = true;
            return finish();
        }
        if (written == inFlightBytes_) return sent();
        if (buffers_.empty()) listBuffers();
        skipWritten(written);
        writing_ = true;
        asio::async_write(stream_, buffers_, [this, self = shared_from_this()](const ErrorCode& error, std::size_t) {
            writing_ = false;
            if (error) {
                writeFailed_ = true;
                return finish();
            }
            sent();
            flush();
        });
    }

    /// Writes as much of what is in flight as the socket takes at once. A small write is gathered into one piece;
    /// `buffers_` lists the pieces of a large one.
    std::size_t writeNow(ErrorCode& error) {
        buffers_.clear();
        if (inFlightBytes_ > kMaxGatheredBytes || !stream_.isPlain()) {
            listBuffers();
            return stream_.writeNow(buffers_, error);
        }
        std::vector<char>& gathered = site_.gathered;
        if (gathered.size() < kMaxGatheredBytes) gathered.resize(kMaxGatheredBytes);
        char* end = gathered.data();
        const auto append = [&end](const char* data, std::size_t size) { end = std::copy_n(data, size, end); };
        for (const Outgoing& entry : inFlight_) {
            append(entry.head.data(), entry.headSize);
            append(entry.own.data(), entry.own.size());
            if (entry.shared) append(entry.shared->data(), entry.shared->size());
        }
        return stream_.writeNow(asio::const_buffer(gathered.data(), inFlightBytes_), error);
    }

    void listBuffers() {
        for (const Outgoing& entry : inFlight_) {
            buffers_.emplace_back(entry.head.data(), entry.headSize);
            if (!entry.own.empty()) buffers_.emplace_back(entry.own.data(), entry.own.size());
            if (entry.shared) buffers_.emplace_back(entry.shared->data(), entry.shared->size());
        }
    }

    /// Drops the first `bytes` from the buffers of the write under way.
    void skipWritten(std::size_t bytes) {
        auto first = buffers_.begin();
        for (; first != buffers_.end() && bytes > 0 && bytes >= first->size(); ++first) bytes -= first->size();
        buffers_.erase(buffers_.begin(), first);
        if (bytes > 0) buffers_.front() += bytes;
    }

    /// What was being written has gone.
    void sent() {
        queuedBytes_ -= inFlightBytes_ + kBytesPerEntry * inFlight_.size();
        inFlight_.clear();
        if (inFlight_.capacity() > kKeptEntries) inFlight_.shrink_to_fit();
        if (hangsUpWhenWritten_ && pending_.empty()) hangUp();
    }

    /// Hands on what has arrived, one message at a time while the handler wants them, and reads more.
    void pump() {
        while (wantsMessages_ && !closing_) {
            const FrameReader::Event event = reader_.next();
            switch (event.kind) {
                case FrameReader::Kind::NeedMore: return readMore();
                case FrameReader::Kind::Message: handler_->onMessage(event.payload); break;
                case FrameReader::Kind::Ping: queue({}, controlFrame(Opcode::Pong, event.payload), nullptr); break;
                case FrameReader::Kind::Pong: break;
                // The answer to a close echoes its code.
                case FrameReader::Kind::Close: return closeWith(event.payload.substr(0, 2));
                case FrameReader::Kind::Fault: return closeWith(closePayload(event.closeCode));
            }
        }
    }

    /// Answers with a close frame, and once that is written ends the connection as RFC 6455 asks: the server's side
    /// first, then the rest when the peer has answered or gone.
    void closeWith(std::string_view payload) {
        if (closing_) return;
        queue({}, controlFrame(Opcode::Close, payload), nullptr);
        closing_ = hangsUpWhenWritten_ = true;
    }

    void hangUp() {
        ErrorCode ignored;
        stream_.socket().shutdown(TcpSocket::shutdown_send, ignored);
        readMore();
    }

    void readMore() {
        if (reading_) return;
        reading_ = true;
        const std::span<char> space = reader_.space();
        stream_.async_read_some(asio::buffer(space.data(), space.size()),
                                [this, self = shared_from_this()](const ErrorCode& error, std::size_t size) {
                                    reading_ = false;
                                    if (error || closing_) return finish();
                                    reader_.commit(size);
                                    lastHeard_ = site_.silenceRound;
                                    pinged_ = false;
                                    pump();
                                });
    }

    Stream stream_;
    Site& site_;
    /// Only while the handshake lasts.
    std::unique_ptr<Handshake> handshake_;
    std::string peerAddress_;
    AddressSlot slot_;
    std::shared_ptr<SocketConnection> self_;
    std::shared_ptr<SocketHandler> handler_;
    FrameReader reader_;
    /// Queued since the last write began, and being written.
    std::vector<Outgoing> pending_, inFlight_;
    std::vector<asio::const_buffer> buffers_;
    /// What is pending and in flight costs, by `Outgoing::cost`; what they are to the wire.
    std::size_t queuedBytes_ = 0;
    std::size_t pendingBytes_ = 0, inFlightBytes_ = 0;
    std::uint32_t lastHeard_ = 0;
    bool pinged_ = false;
    bool wantsMessages_ = true;
    bool reading_ = false;
    bool pumpPosted_ = false;
    bool writing_ = false;
    /// Among the site's connections to write at the end of this turn, or later.
    bool flushDue_ = false;
    bool writeFailed_ = false;
    bool closing_ = false;
    /// Closing with a close frame, after which the connection ends.
    bool hangsUpWhenWritten_ = false;
};

}  // namespace pomvale::server::transport

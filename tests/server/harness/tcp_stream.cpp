/*
 * Opens a blocking IPv4 connection to a port on the loopback address and moves bytes over it for
 * the harness's clients. The constructor sets the timeouts before it connects, `write` sends a
 * whole buffer, and each `read` appends one chunk to `input`, which the caller uses and cuts. The
 * object owns its descriptor, and -1 marks that it has none.
 */
#include "server/harness/tcp_stream.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

namespace pomvale::server::test {

TcpStream::TcpStream(const std::string& url, std::uint32_t from)
    : descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const timeval patience{.tv_sec = 10};
    const int on = 1;
    setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(descriptor_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const auto port = static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    const sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(from)}};
    if (from != kLoopback && bind(descriptor_, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0) {
        // The destructor does not run for an object whose constructor throws, so the descriptor
        // has to be closed here.
        close();
        throw std::runtime_error("cannot bind a loopback address");
    }
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close();
        throw std::runtime_error("cannot connect to " + url);
    }
}

TcpStream::TcpStream(TcpStream&& other) noexcept
    : input(std::move(other.input)), descriptor_(std::exchange(other.descriptor_, -1)) {}

bool TcpStream::write(std::string_view bytes) {
    while (!bytes.empty()) {
        // With `MSG_NOSIGNAL`, a connection that the server has closed gives an error here instead
        // of a SIGPIPE, which would end the test process.
        const ssize_t sent = send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0) return false;
        bytes.remove_prefix(sent);
    }
    return true;
}

bool TcpStream::read() {
    char chunk[16 * 1024];
    ssize_t size = 0;
    do {
        size = recv(descriptor_, chunk, sizeof chunk, 0);
    } while (size < 0 && errno == EINTR);
    // This is how a receive that ran into `SO_RCVTIMEO` ends.
    if (size < 0 && errno == EAGAIN) throw std::runtime_error("the server stays silent");
    if (size > 0) input.append(chunk, size);
    return size > 0;
}

void TcpStream::close() {
    if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
}

}  // namespace pomvale::server::test

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pomvale::server::test {

/// A blocking connection to a server on this machine. Waiting ten seconds in vain throws, so that no test hangs.
class TcpStream {
public:
    /// 127.0.0.1, in host order.
    static constexpr std::uint32_t kLoopback = 0x7f00'0001;

    /// Connects to the port of a URL such as `Server::url` gives, from a loopback address of the given number.
    explicit TcpStream(const std::string& url, std::uint32_t from = kLoopback);
    TcpStream(TcpStream&& other) noexcept;
    ~TcpStream() { close(); }

    /// False if the connection has ended.
    bool write(std::string_view bytes);
    /// Waits for more bytes and appends them to `input`. False if the connection has ended.
    bool read();
    void close();

    int descriptor() const { return descriptor_; }

    /// What has arrived and not been used yet.
    std::string input;

private:
    int descriptor_;
};

}  // namespace pomvale::server::test

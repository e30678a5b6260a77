#pragma once

#include <string>
#include <string_view>

namespace pomvale::server::test {

/// A blocking connection to a server on this machine. Waiting ten seconds in vain throws, so that no test hangs.
class TcpStream {
public:
    /// Connects to the port of a URL such as `Server::url` gives.
    explicit TcpStream(const std::string& url);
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

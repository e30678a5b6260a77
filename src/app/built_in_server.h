#pragma once

#include <memory>
#include <string>

#include "platform/io/folders.h"

namespace pomvale::server {
class Server;
struct Options;
}  // namespace pomvale::server

namespace pomvale::app {

/// The backend of a game that was given no `--server`. The first game on a data folder runs it in its own process,
/// on a free loopback port; any further game on that folder joins that one.
class BuiltInServer {
public:
    /// Throws std::runtime_error with a one-line reason when there is no server to be had.
    explicit BuiltInServer(const server::Options& options);
    ~BuiltInServer();

    const std::string& url() const { return url_; }
    /// Null when another game runs the server.
    server::Server* own() const { return server_.get(); }

private:
    FolderLock lock_;
    std::unique_ptr<server::Server> server_;
    std::string url_;
};

}  // namespace pomvale::app

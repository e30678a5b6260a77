#pragma once

#include <functional>
#include <string>

namespace pomvale::server {

enum class Method { Get, Post, Other };

struct HttpRequest {
    Method method = Method::Get;
    std::string target;  ///< Path and query, still percent-encoded.
    std::string token;   ///< The value of protocol::kTokenHeader.
    std::string body;
    std::string peerAddress;
};

struct HttpResponse {
    std::string body;
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
};

/// Sends the answer to one request. Call it once, on the network thread.
using HttpReply = std::function<void(HttpResponse)>;

}  // namespace pomvale::server

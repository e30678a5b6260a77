#pragma once

#include <string>
#include <string_view>

#include "net/error.h"
#include "platform/io/encoding.h"
#include "platform/io/http.h"

namespace pomvale::net {

/// The game's own web server. Requests to it carry the login's token in a header, which is how it knows the caller.
/// Any other site is reached through `Http`, and never sees the token.
///
///     web.get(*this, "/levels/info.php", {{"id", id}}, [this](const std::string& text) { ... });
class WebService {
public:
    using OnText = std::function<void(const std::string& text)>;

    WebService(Http& http, std::string host) : http_(http), host_(std::move(host)) {}

    /// The base address, without a closing slash.
    const std::string& host() const { return host_; }
    /// The whole address of a path, which starts with a slash. Put names into a path with `pathSegment`.
    std::string url(std::string_view path, const Form& query = {}) const;

    void get(const Scope& scope, std::string_view path, const Form& query, OnText onText = {}, OnError onError = {});
    /// `path` may carry a query of its own (`withQuery`).
    void post(const Scope& scope, std::string_view path, const Form& fields, OnText onText = {}, OnError onError = {});
    void postBody(const Scope& scope, std::string_view path, std::string contentType, std::string body,
                  OnText onText = {}, OnError onError = {});

private:
    friend class Client;

    void fetch(const Scope& scope, HttpRequest request, OnText onText, OnError onError);

    Http& http_;
    std::string host_;
    std::string token_;
};

}  // namespace pomvale::net

/*
 * Builds web requests for one host and passes them to the HTTP layer. get, post and postBody
 * differ only in the request they put together. All three end in fetch, which adds the token and
 * turns the response into a call of either onText or onError.
 */
#include "net/web_service.h"

#include "protocol/names.h"

namespace pomvale::net {

std::string WebService::url(std::string_view path, const Form& query) const {
    // Without the slash a path could lengthen the host's name, and take the token elsewhere.
    return withQuery(host_ + (path.starts_with('/') ? "" : "/") + std::string(path), query);
}

void WebService::get(const Scope& scope, std::string_view path, const Form& query, OnText onText, OnError onError) {
    fetch(scope, {.url = url(path, query)}, std::move(onText), std::move(onError));
}

void WebService::post(const Scope& scope, std::string_view path, const Form& fields, OnText onText, OnError onError) {
    fetch(scope, {.url = url(path), .method = HttpRequest::Method::kPost, .body = formEncode(fields)},
          std::move(onText), std::move(onError));
}

void WebService::postBody(const Scope& scope, std::string_view path, std::string contentType, std::string body,
                          OnText onText, OnError onError) {
    fetch(scope,
          {.url = url(path),
           .method = HttpRequest::Method::kPost,
           .body = std::move(body),
           .contentType = std::move(contentType)},
          std::move(onText), std::move(onError));
}

void WebService::fetch(const Scope& scope, HttpRequest request, OnText onText, OnError onError) {
    // The token is read at each call, so a new one applies from the next request on; while it is
    // empty, no header is sent.
    if (!token_.empty()) request.headers.emplace_back(protocol::kTokenHeader, token_);
    // Either callback may be empty, and calling an empty std::function throws, hence the checks.
    http_.fetch(scope, request, [onText, onError](const HttpResponse& response) {
        if (response.ok() && onText) onText(response.body);
        if (!response.ok() && onError) onError({"Web request failed", response.error});
    });
}

}  // namespace pomvale::net

#pragma once

#include <functional>
#include <optional>

#include "server/refusal.h"
#include "server/store/transaction.h"
#include "server/transport/http.h"
#include "server/web/url_encoding.h"

namespace pomvale::server {

struct Backend;

/// One request to the web service, as its handler sees it. The handler answers by `reply` or `replyFromStore`, or
/// throws Refusal.
struct Call {
    Backend& backend;
    /// What the "*" of the route stood for, decoded.
    std::string wildcard;
    Fields queryFields;
    std::string body;
    std::string peerAddress;
    /// Whom the token header names. Nothing else in a request says who calls.
    std::optional<Player> caller;
    /// May be copied and called later.
    HttpReply reply;

    /// Empty if the key is missing.
    std::string query(std::string_view key) const;
    /// The body read as form fields.
    Fields form() const { return parseFields(body); }
    /// The caller; without a login it throws a Refusal with status 401.
    const Player& player() const;

    /// Answers with what `work` returns or refuses. It runs as in `Store::transact`, so it must capture by value.
    void replyFromStore(std::function<HttpResponse(Transaction&)> work) const;
    /// For `Store::transact`: answers with the refusal's status and text.
    std::function<void(const Refusal&)> refuser() const;
};

/// A path of the web service. One "*" in it stands for any text within a segment: "/og/photos/*.jpg".
struct Route {
    Method method;
    std::string_view path;
    std::function<void(Call&)> handler;
};

/// Throws the Refusal with status 404.
[[noreturn]] void notFound();

}  // namespace pomvale::server

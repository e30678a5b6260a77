#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/scope.h"

class QNetworkAccessManager;

namespace pomvale {

struct HttpRequest {
    enum class Method { kGet, kPost };

    /// Only http and https are served.
    std::string url;
    Method method = Method::kGet;
    std::string body;
    std::string contentType = "application/x-www-form-urlencoded";
    /// A request with headers of its own follows no redirect to another site, as they may hold a secret.
    std::vector<std::pair<std::string, std::string>> headers;
    std::size_t maxAnswerBytes = 4 << 20;
    /// Real time, for the whole exchange.
    Millis timeout = 15s;
};

struct HttpResponse {
    /// 0 when no whole answer came.
    int status = 0;
    std::string body;
    /// Why the request failed; empty when it did not.
    std::string error;

    bool ok() const { return error.empty(); }
};

/// Makes HTTP requests. Each gets one answer, in an event of its own, unless its scope has ended by then (the
/// request itself still goes through).
class Http {
public:
    using Handler = std::function<void(const HttpResponse&)>;

    /// `caFile` names a PEM file of certificates to trust beside the system's.
    explicit Http(std::string caFile = "");
    ~Http();

    void fetch(const Scope& scope, const HttpRequest& request, Handler onAnswer);

    /// How many requests still wait for their answer.
    int outstanding() const { return outstanding_; }
    std::uint64_t startedCount() const { return started_; }

private:
    QNetworkAccessManager& manager();

    std::string caFile_;
    int outstanding_ = 0;
    std::uint64_t started_ = 0;
    std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace pomvale

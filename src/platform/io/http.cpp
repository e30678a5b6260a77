/*
 * Sends HTTP requests through Qt and gives each caller its answer as a scheduler event. `fetch`
 * builds the Qt request and starts it, `watch` gathers the body and may stop early, and `conclude`
 * settles the result once Qt reports the finish. They share one HttpResponse, whose `error` also
 * serves as the mark that the exchange was given up.
 */
#include "platform/io/http.h"

#include <fmt/core.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>

#include "platform/io/tls.h"

namespace pomvale {
namespace {

QNetworkRequest toQt(const HttpRequest& request, const QUrl& url, const std::string& caFile) {
    QNetworkRequest result(url);
    for (const auto& [name, value] : request.headers)
        result.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    // Set after the custom headers, so for a POST `contentType` replaces a Content-Type given
    // among them.
    if (request.method == HttpRequest::Method::kPost)
        result.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray::fromStdString(request.contentType));
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, request.headers.empty()
                                                                      ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                                      : QNetworkRequest::SameOriginRedirectPolicy);
    if (url.scheme() == "https") result.setSslConfiguration(tlsTrusting(caFile));
    return result;
}

/// Gathers the answer as it comes, and gives up on one that is too long or too late.
void watch(QNetworkReply* reply, const HttpRequest& request, const std::shared_ptr<HttpResponse>& response) {
    // The abort makes Qt emit `finished`, so an abandoned exchange still ends in `conclude`, which
    // finds the reason stored here.
    const auto giveUp = [reply, response](const char* why) {
        if (response->ok()) response->error = why;
        reply->abort();
    };
    QObject::connect(reply, &QIODevice::readyRead, reply, [reply, response, giveUp, limit = request.maxAnswerBytes] {
        if (!response->ok()) return;
        response->body += reply->readAll().toStdString();
        // An answer of exactly `limit` bytes passes. With the default, 4194304 bytes are accepted
        // and 4194305 are not.
        if (response->body.size() > limit) giveUp("The answer is too large");
    });
    // The timer is tied to the reply and goes with it. A reply that has finished but is not yet
    // concluded is no longer running, so it is not called late.
    QTimer::singleShot(request.timeout, reply, [reply, giveUp] {
        if (reply->isRunning()) giveUp("The request timed out");
    });
}

void conclude(const QNetworkReply& reply, HttpResponse& response) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!response.ok()) {
        // A partial body is dropped, and `status` stays 0.
        response.body.clear();
    } else if (status >= 400) {
        // Tested before `reply.error()`, because Qt reports these statuses as errors too. A 404
        // thus keeps its status and the server's body, while a broken connection keeps neither.
        response.status = status;
        response.error = fmt::format("HTTP status {}", status);
    } else if (reply.error() != QNetworkReply::NoError) {
        response.body.clear();
        response.error = reply.errorString().toStdString();
    } else {
        response.status = status;
    }
}

}  // namespace

Http::Http(std::string caFile) : caFile_(std::move(caFile)) {}
Http::~Http() = default;

// Made on first use: it loads plug-ins, which the first frame should not wait for.
QNetworkAccessManager& Http::manager() {
    if (!manager_) manager_ = std::make_unique<QNetworkAccessManager>();
    return *manager_;
}

void Http::fetch(const Scope& scope, const HttpRequest& request, Handler onAnswer) {
    ++outstanding_;
    ++started_;
    const auto response = std::make_shared<HttpResponse>();
    const auto deliver = [this, response, &scheduler = scope.scheduler(), life = scope.life(),
                          onAnswer = std::move(onAnswer)] {
        // Counted down even when the scope has ended, and before the handler is dispatched.
        --outstanding_;
        if (life.active() && onAnswer) scheduler.dispatch([&] { onAnswer(*response); });
    };

    const QUrl url(QString::fromStdString(request.url));
    if (url.scheme() != "http" && url.scheme() != "https") {
        response->error = "Not a web address";
        // Queued, so that a refused address is also answered only after `fetch` has returned.
        QMetaObject::invokeMethod(&manager(), deliver, Qt::QueuedConnection);
        return;
    }

    const QNetworkRequest prepared = toQt(request, url, caFile_);
    QNetworkReply* reply = request.method == HttpRequest::Method::kPost
                               ? manager().post(prepared, QByteArray::fromStdString(request.body))
                               : manager().get(prepared);
    watch(reply, request, response);
    const auto finish = [reply, response, deliver] {
        conclude(*reply, *response);
        // Qt leaves freeing a finished reply to its user. The response is held separately and
        // outlives it.
        reply->deleteLater();
        deliver();
    };
    // Queued, so that the game never runs inside Qt's own network code.
    QObject::connect(reply, &QNetworkReply::finished, reply, finish,
                     static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

}  // namespace pomvale

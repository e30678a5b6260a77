/*
 * Reads PEM certificates from a file and adds them to Qt's default TLS settings.
 */
#include "platform/io/tls.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace pomvale {
namespace {

QList<QSslCertificate> readCertificates(const std::string& caFile) {
    QFile file(QString::fromStdString(caFile));
    // An unreadable file counts as one without certificates, so `tlsTrusting` then returns the
    // defaults and reports nothing. `holdsCertificates` tells the difference.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QSslCertificate::fromDevice(&file, QSsl::Pem);
}

}  // namespace

bool holdsCertificates(const std::string& caFile) {
    return !readCertificates(caFile).isEmpty();
}

QSslConfiguration tlsTrusting(const std::string& caFile) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    if (!caFile.empty()) configuration.addCaCertificates(readCertificates(caFile));
    return configuration;
}

}  // namespace pomvale

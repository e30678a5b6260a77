#pragma once

#include <string>

class QSslConfiguration;

namespace pomvale {

/// Whether `caFile` can be read and holds at least one PEM certificate.
bool holdsCertificates(const std::string& caFile);

/// The system's TLS settings, trusting also the certificates in `caFile` unless that is empty.
QSslConfiguration tlsTrusting(const std::string& caFile);

}  // namespace pomvale

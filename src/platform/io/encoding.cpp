/*
 * Encodes text for addresses and forms, and bytes as MD5 or base64, by way of Qt's byte arrays.
 * The path, form and query functions all rest on urlEncode.
 */
#include "platform/io/encoding.h"

#include <QByteArray>
#include <QCryptographicHash>

#include "rules/strings.h"

namespace pomvale {
namespace {

QByteArray bytesOf(std::string_view text) {
    // The explicit size keeps zero bytes inside the text and needs no terminator.
    return {text.data(), static_cast<qsizetype>(text.size())};
}

}  // namespace

std::string urlEncode(std::string_view text) {
    return bytesOf(text).toPercentEncoding().toStdString();
}

std::string pathSegment(std::string_view text) {
    // An encoded dot is still a dot to whoever resolves the address, so these two are encoded twice.
    if (text == "." || text == "..") return replaceAll(text, ".", "%252E");
    return urlEncode(text);
}

std::string formEncode(const Form& fields) {
    std::string text;
    for (const FormField& field : fields) {
        // Each pair adds at least "=", so the text is empty only before the first field.
        if (!text.empty()) text += '&';
        text += urlEncode(field.key) + '=' + urlEncode(field.value);
    }
    return text;
}

std::string withQuery(std::string_view url, const Form& query) {
    if (query.empty()) return std::string(url);
    // "/a" becomes "/a?k=v", and "/a?x=1" becomes "/a?x=1&k=v".
    return std::string(url) + (url.find('?') == std::string_view::npos ? '?' : '&') + formEncode(query);
}

std::string md5(std::string_view bytes) {
    return QCryptographicHash::hash(bytesOf(bytes), QCryptographicHash::Md5).toHex().toStdString();
}

std::string base64Encode(std::string_view bytes) {
    return bytesOf(bytes).toBase64().toStdString();
}

std::optional<std::string> base64Decode(std::string_view text) {
    // With this option a stray character fails the whole decoding instead of being skipped.
    const auto result = QByteArray::fromBase64Encoding(bytesOf(text), QByteArray::AbortOnBase64DecodingErrors);
    if (!result) return std::nullopt;
    return result.decoded.toStdString();
}

}  // namespace pomvale

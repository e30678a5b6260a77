#include "server/web/url_encoding.h"

#include <algorithm>
#include <charconv>

namespace pomvale::server {
namespace {

/// Bounds the memory of a body that is nothing but short fields.
constexpr std::size_t kMaxFields = 100;

std::string decodedField(std::string_view text) {
    std::string spaced(text);
    std::replace(spaced.begin(), spaced.end(), '+', ' ');
    return percentDecoded(spaced);
}

}  // namespace

std::string percentDecoded(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain.push_back(static_cast<char>(byte));
            i += 2;
        } else {
            plain.push_back(text[i]);
        }
    }
    return plain;
}

Fields parseFields(std::string_view text) {
    Fields fields;
    while (!text.empty() && fields.size() < kMaxFields) {
        const std::string_view field = text.substr(0, text.find('&'));
        text.remove_prefix(std::min(field.size() + 1, text.size()));
        const std::string_view key = field.substr(0, field.find('='));
        fields.emplace(decodedField(key), decodedField(field.substr(std::min(key.size() + 1, field.size()))));
    }
    return fields;
}

}  // namespace pomvale::server

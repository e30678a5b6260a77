#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/numbers.h"

namespace pomvale {

/// One key and value of a query or a form. A number is spelt in its shortest form.
struct FormField {
    FormField(std::string key, std::string value) : key(std::move(key)), value(std::move(value)) {}
    FormField(std::string key, double value) : key(std::move(key)), value(numberText(value)) {}

    std::string key;
    std::string value;
};
using Form = std::vector<FormField>;

/// Percent-encodes all but letters, digits and "-._~".
std::string urlEncode(std::string_view text);
/// `text` as one segment of an address path: it can neither add a segment nor climb out of its own.
std::string pathSegment(std::string_view text);
/// "a=1&b=2", in the given order.
std::string formEncode(const Form& fields);
/// `url` with `query` added to whatever query it already has.
std::string withQuery(std::string_view url, const Form& query);

/// 32 lower-case hex digits.
std::string md5(std::string_view bytes);
std::string base64Encode(std::string_view bytes);
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace pomvale

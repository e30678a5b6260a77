#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pomvale::server {

using Fields = std::map<std::string, std::string, std::less<>>;

/// Undoes percent-encoding. A "%" without two hex digits stays as it is.
std::string percentDecoded(std::string_view text);
/// The fields of a query or a form: "a=1&b=x+y". Of a repeated key the first counts.
Fields parseFields(std::string_view text);

}  // namespace pomvale::server

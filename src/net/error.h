#pragma once

#include <functional>
#include <string>

namespace pomvale::net {

/// Why the backend refused a request, or could not be asked.
struct Error {
    std::string type;     ///< A few words, such as "Wrong password".
    std::string message;  ///< A text to show to the player.
};

/// Every request ends in one call of its success callback or of this one, in a later event, unless its scope has
/// ended by then. Either may be empty.
using OnError = std::function<void(const Error&)>;

}  // namespace pomvale::net

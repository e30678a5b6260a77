#pragma once

#include <functional>
#include <string>

namespace pomvale::shell {

/// Shows a text to the player in a message box.
using Alert = std::function<void(const std::string& text)>;

}  // namespace pomvale::shell

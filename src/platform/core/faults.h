#pragma once

#include <functional>
#include <string_view>

namespace pomvale {

/// Reports a programming error that the game survives: an exception that ended an event, an unknown picture.
/// It goes to stderr, and to the observer.
void reportFault(std::string_view what);

/// Tests observe faults in order to fail on them. An empty function removes the observer.
void observeFaults(std::function<void(std::string_view)> observer);

}  // namespace pomvale

/*
 * Prints each fault to stderr, then passes it to the single observer, if one is set.
 */
#include "platform/core/faults.h"

#include <fmt/core.h>

namespace pomvale {
namespace {

// Created on first use, so it is ready even during static initialisation.
std::function<void(std::string_view)>& faultObserver() {
    static std::function<void(std::string_view)> observer;
    return observer;
}

}  // namespace

void reportFault(std::string_view what) {
    fmt::print(stderr, "pomvale: {}\n", what);
    if (faultObserver()) faultObserver()(what);
}

void observeFaults(std::function<void(std::string_view)> observer) {
    faultObserver() = std::move(observer);
}

}  // namespace pomvale

#include "support/faults.h"

#include <gtest/gtest.h>

#include "platform/core/faults.h"

namespace pomvale::test {

void failOnFaults() {
    observeFaults([](std::string_view what) { ADD_FAILURE() << "fault: " << what; });
}

ExpectedFaults::ExpectedFaults() {
    observeFaults([this](std::string_view what) { seen.emplace_back(what); });
}

ExpectedFaults::~ExpectedFaults() {
    failOnFaults();
}

}  // namespace pomvale::test

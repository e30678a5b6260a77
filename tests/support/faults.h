#pragma once

#include <string>
#include <vector>

namespace pomvale::test {

/// From now on, a fault that the game would survive fails the running test.
void failOnFaults();

/// While it lives, faults are collected and do not fail the test.
struct ExpectedFaults {
    ExpectedFaults();
    ~ExpectedFaults();

    std::vector<std::string> seen;
};

}  // namespace pomvale::test

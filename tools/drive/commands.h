#pragma once

#include "drive/driver.h"

namespace pomvale::drive {

/// Carries out one command line, and gives its answer: "ok", "ok JSON" or "error TEXT".
std::string execute(Driver& driver, std::string_view line);

}  // namespace pomvale::drive

#pragma once

#include <string>

#include "shell/settings.h"

namespace pomvale::app {

/// Reads the game's TOML file. Throws std::runtime_error with one line that names the file, the key and the reason.
shell::Settings readSettings(const std::string& file);

}  // namespace pomvale::app

#pragma once

#include <filesystem>
#include <string_view>

#include "server/options.h"

namespace pomvale::server {

/// Overwrites the options that a TOML file sets; packaging/server.toml explains them. Throws std::runtime_error for a
/// file that cannot be read, an unknown key or a value of the wrong type.
void readSettingsFile(const std::filesystem::path& file, Options& options);

/// Sets host and port from "HOST:PORT", or throws std::runtime_error. An IPv6 host stands in square brackets.
void setListenAddress(std::string_view address, Options& options);

}  // namespace pomvale::server

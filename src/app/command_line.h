#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "shell/settings.h"

namespace pomvale::app {

/// The options of `pomvale`, and the two more of `pomvale-drive`.
struct CommandLine {
    enum class Program { kGame, kDriver };

    /// Prints the help and gives nothing for `--help`. Throws std::runtime_error with a one-line reason.
    static std::optional<CommandLine> parse(Program program, int count, const char* const* arguments);

    std::string server;
    std::string caFile;
    std::string dataFolder;
    std::string configFile;
    shell::PageParameters page;
    std::optional<std::uint64_t> seed;
    bool realtime = false;
};

}  // namespace pomvale::app

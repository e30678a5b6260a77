/*
 * Merges the command line over the settings file into one GameSetup, then settles which server the
 * game talks to. An address from the option or the settings is used as it is; with neither, the
 * built-in server is started or joined and its address filled in. `runProgram` wraps a program's
 * body so that any std::exception ends as one line on stderr and a failing exit code.
 */
#include "app/launch.h"

#include <fmt/core.h>

#include <filesystem>
#include <random>

#include "app/settings_file.h"
#include "platform/io/tls.h"
#include "server/options.h"

namespace pomvale::app {
namespace {

// A file named by `--config` is read without a look at whether it exists, while the usual one may
// be absent and then leaves the default settings.
shell::Settings settingsFor(const CommandLine& line) {
    if (!line.configFile.empty()) return readSettings(line.configFile);
    const std::string usual = defaultConfigFolder() + "/pomvale.toml";
    return std::filesystem::exists(usual) ? readSettings(usual) : shell::Settings();
}

}  // namespace

Launch::Launch(const CommandLine& line, bool virtualClock) {
    using namespace std::chrono;
    setup_.settings = settingsFor(line);
    setup_.page = line.page;
    setup_.dataFolder = line.dataFolder.empty() ? defaultDataFolder() : line.dataFolder;
    setup_.unixTime = duration_cast<Millis>(system_clock::now().time_since_epoch());
    // A drawn seed goes into `setup_` only. The built-in server below is given `line.seed`, which
    // stays empty without `--seed`.
    setup_.seed = line.seed.value_or(std::random_device()());

    const shell::Settings& settings = setup_.settings;
    net::Endpoint& endpoint = setup_.endpoint;
    // `--server` goes before the settings. If both are empty, the empty address is what selects
    // the built-in server below.
    endpoint = {line.server.empty() ? settings.server : line.server, settings.host, line.caFile, settings.gameId};
    // Checked before the built-in server starts, so that a bad file ends the launch without taking
    // the folder's lock.
    if (!line.caFile.empty() && !holdsCertificates(line.caFile)) {
        throw std::runtime_error(fmt::format("--ca: no certificate can be read from {}", line.caFile));
    }
    if (endpoint.server.empty()) {
        // Both sides start from the same instant, but the server's is cut to whole seconds: 12,345
        // ms becomes 12 s.
        builtIn_.emplace(server::Options{.dataDir = setup_.dataFolder,
                                         .gameId = settings.gameId,
                                         .scoreSalt = settings.scoreSalt,
                                         .challengeSalt = settings.challengeSalt,
                                         .challengeResultSalt = settings.challengeResultSalt,
                                         .seed = line.seed,
                                         .manualClock = virtualClock,
                                         .manualClockStart = duration_cast<seconds>(setup_.unixTime)});
        // This may be the address of another process's server, in which case the options above
        // went unused.
        endpoint.server = builtIn_->url();
    }
    if (!endpoint.valid()) {
        throw std::runtime_error(
            fmt::format("--server: \"{}\" is not an address like http://HOST:PORT", endpoint.server));
    }
}

int runProgram(CommandLine::Program program, int count, const char* const* arguments,
               const std::function<void(const CommandLine&)>& body) {
    try {
        // After help there is no line, so the body is skipped and the program still succeeds.
        if (const auto line = CommandLine::parse(program, count, arguments)) body(*line);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Only the last part of the program's path is shown: "/usr/bin/pomvale" becomes "pomvale".
        fmt::print(stderr, "{}: {}\n", std::filesystem::path(arguments[0]).filename().string(), error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace pomvale::app

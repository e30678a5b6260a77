/*
 * Registers each option with CLI11 bound to a field of a CommandLine or to a local, so that
 * parsing itself fills them in. What needs more than a plain copy, the page parameters and the
 * guest switch, is worked into the result afterwards. Help ends the call with an empty optional,
 * and bad input leaves it as an exception.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

namespace pomvale::app {
namespace {

constexpr const char* kDriverCommands = R"(Commands, one a line; each is answered by "ok", "ok JSON" or "error TEXT":
  click T, press T, release T, hover T   T is a path, or a stage point "X Y"
  keydown K, keyup K, type TEXT          K is Up, Down, Left, Right, Space, Enter, a letter, ...
  frames N, get PATH, texts, shot FILE)";

}  // namespace

std::optional<CommandLine> CommandLine::parse(Program program, int count, const char* const* arguments) {
    const bool driver = program == Program::kDriver;
    CLI::App options(driver ? "Pomvale without a window, driven from standard input."
                            : "Pomvale, the stick-figure runner.");
    CommandLine line;
    bool guest = false;
    std::vector<std::string> parameters;
    options.add_option("--server", line.server, "Play on this server instead of the built-in one")->type_name("URL");
    options.add_option("--ca", line.caFile, "Also trust the certificates in this PEM file")->type_name("FILE");
    options.add_option("--data", line.dataFolder, "Keep all local state here")->type_name("DIR");
    options.add_option("--config", line.configFile, "Read the settings from this file")->type_name("FILE");
    options.add_flag("--guest", guest, "Play without an account");
    // Without `allow_extra_args(false)` a vector option takes every plain word after it; with it,
    // each value needs its own `--param`.
    options.add_option("--param", parameters, "Give a page parameter")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false);
    // In the game itself these two names stay unregistered, so giving them there is a parse error.
    if (driver) {
        options.add_option("--seed", line.seed, "Make chance repeatable")->type_name("N");
        options.add_flag("--realtime", line.realtime, "Run on the wall clock");
        options.footer(kDriverCommands);
    }
    try {
        // CLI11 reports a request for help by throwing too. Only that is caught here; its other
        // errors derive from std::runtime_error and go on to the caller.
        options.parse(count, arguments);
    } catch (const CLI::CallForHelp&) {
        std::cout << options.help();
        return std::nullopt;
    }

    for (const std::string& parameter : parameters) {
        // Only the first '=' splits: "a=b=c" gives "a" the value "b=c", and "a=" gives it an empty
        // one, but "=b" is refused.
        const std::size_t equals = parameter.find('=');
        if (equals == 0 || equals == parameter.npos)
            throw std::runtime_error("--param: \"" + parameter + "\" is not NAME=VALUE");
        line.page.values[parameter.substr(0, equals)] = parameter.substr(equals + 1);
    }
    // Set after the loop, so `--guest` wins over a `--param guest=...`.
    if (guest) line.page.values["guest"] = "1";
    return line;
}

}  // namespace pomvale::app

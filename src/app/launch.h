#pragma once

#include <functional>
#include <optional>

#include "app/built_in_server.h"
#include "app/command_line.h"
#include "app/game.h"

namespace pomvale::app {

/// Turns a command line into what a game starts with: reads the settings, checks the options, and starts the built-in
/// server unless another one is named. It must outlive the game.
class Launch {
public:
    /// With `virtualClock` the built-in server's time moves only when it is advanced. Throws std::runtime_error with a
    /// one-line reason.
    Launch(const CommandLine& line, bool virtualClock);

    const GameSetup& setup() const { return setup_; }
    /// Null when the server is not this process's.
    server::Server* ownServer() const { return builtIn_ ? builtIn_->own() : nullptr; }

private:
    GameSetup setup_;
    std::optional<BuiltInServer> builtIn_;
};

/// The frame of a program's `main`: parses the command line, runs `body`, and turns an error into one line.
int runProgram(CommandLine::Program program, int count, const char* const* arguments,
               const std::function<void(const CommandLine&)>& body);

}  // namespace pomvale::app

#include "app/launch.h"
#include "platform/window/application.h"
#include "platform/window/game_window.h"
#include "ui/theme.h"

using namespace pomvale;

namespace {

/// How long a closing game waits for the server to take what it has sent.
constexpr Millis kLastWords = 5s;

void play(const app::CommandLine& line) {
    // Bad options are told before a missing display is.
    const app::Launch launch(line, false);
    const Application application(Application::Display::Desktop);
    GameWindow window("Pomvale", "ui/icon"_art, theme::kInk);

    app::GameSetup setup = launch.setup();
    setup.devices = true;
    app::Game game(setup, window);
    window.run(game.stage);
    net::settle(game.root.client, kLastWords);
}

}  // namespace

int main(int count, char** arguments) {
    return app::runProgram(app::CommandLine::Program::kGame, count, arguments, play);
}

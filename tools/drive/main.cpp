/*
 * Plays a game with no display, taking one command per line from standard input and printing each
 * answer. Between commands the loop idles the clock, which keeps the network pumped, and a command
 * reaches that clock through the two functions given to the driver. In real time, frames follow
 * the steady clock; otherwise they run at once, in step with the built-in server if there is one.
 */
#include <poll.h>
#include <unistd.h>

#include <iostream>

#include "app/launch.h"
#include "drive/commands.h"
#include "platform/io/pump.h"
#include "platform/window/application.h"
#include "server/server.h"

using namespace pomvale;

namespace {

constexpr int kIdlePollMs = 2;

/// Moves a game's clock: at once and in step with its built-in server, or along with the wall clock.
class Timekeeper {
public:
    Timekeeper(app::Game& game, server::Server* ownServer, bool realtime)
        : game_(game), ownServer_(ownServer), realtime_(realtime) {}

    void settle() {
        if (!realtime_) net::settle(game_.root.client);
    }

    void frames(int count) {
        // The target counts from the current frame, so a count of 0 or less plays nothing.
        const std::int64_t last = game_.scheduler.frameCount() + count;
        while (game_.scheduler.frameCount() < last) realtime_ ? followWallClock(1ms) : playFrame();
    }

    /// Keeps the connection alive while no command comes.
    void idle() { realtime_ ? followWallClock(0ms) : pumpIo(); }

private:
    void followWallClock(Millis wait) {
        pumpIo(wait);
        game_.scheduler.advanceTo(std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now() - start_));
    }

    void playFrame() {
        pumpIo();
        const Millis before = game_.scheduler.now();
        game_.scheduler.advanceFrame();
        settle();
        net::Client* const client = &game_.root.client;
        // The server moves by exactly the time this frame added, after the frame's own requests
        // have been settled.
        if (ownServer_) net::settle({&client, 1}, ownServer_->advance(game_.scheduler.now() - before));
    }

    app::Game& game_;
    server::Server* ownServer_;
    bool realtime_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

bool inputWaits() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    // Lines already read into the stream's buffer are invisible to poll, so the buffer is asked
    // first. Poll also returns nonzero at end of input, which lets getline end the loop.
    return std::cin.rdbuf()->in_avail() != 0 || poll(&input, 1, kIdlePollMs) != 0;
}

void serve(const app::CommandLine& line) {
    std::ios::sync_with_stdio(false);
    const Application application(Application::Display::None);
    const app::Launch launch(line, !line.realtime);
    RecordingDesktop desktop;
    app::Game game(launch.setup(), desktop);
    Timekeeper time(game, launch.ownServer(), line.realtime);
    drive::Driver driver(game, {[&] { time.settle(); }, [&](int count) { time.frames(count); }});

    for (std::string command;;) {
        do time.idle();
        while (!inputWaits());
        if (!std::getline(std::cin, command)) break;
        // The flush lets a caller on a pipe read the answer before it sends more.
        std::cout << drive::execute(driver, command) << std::endl;
    }
    net::settle(game.root.client);
}

}  // namespace

int main(int count, char** arguments) {
    return app::runProgram(app::CommandLine::Program::kDriver, count, arguments, serve);
}

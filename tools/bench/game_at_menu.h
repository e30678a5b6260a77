#pragma once

#include "app/game.h"
#include "support/event_loop.h"
#include "support/test_backend.h"

namespace pomvale::bench {

/// A whole game with its server in the same process, for the benchmarks that time a screen in its real setting.
struct GameAtMenu {
    test::TestBackend backend;
    RecordingDesktop desktop;
    app::Game game{{.endpoint = backend.endpoint(), .unixTime = backend.unixTime()}, desktop};

    GameAtMenu() { backend.attach(game.root, game.root.client); }

    /// Logs "ann" in and plays `frames` frames; whether the menu has come.
    bool logIn(int frames) {
        game.root.login.login_holl("ann", test::kPassword);
        for (int i = 0; i < frames; ++i) backend.frames(1);
        return game.root.frame() == shell::Frame::kMenu;
    }
};

}  // namespace pomvale::bench

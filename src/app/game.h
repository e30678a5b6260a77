#pragma once

#include <memory>

#include "shell/game_root.h"

namespace pomvale::app {

/// Everything that differs between one start of the game and another.
struct GameSetup {
    shell::Settings settings;
    shell::PageParameters page;
    net::Endpoint endpoint;
    /// Empty keeps the local stores in memory.
    std::string dataFolder;
    Millis unixTime{0};
    std::uint64_t seed = 0;
    /// With the audio device and the desktop's secret service; without them for a driver.
    bool devices = false;
};

/// One whole game, put together and started: the stage, the shell and every feature. Whoever holds it advances its
/// scheduler and feeds its stage.
class Game {
public:
    Game(GameSetup setup, Desktop& desktop);
    ~Game();

    Scheduler scheduler;
    Stage stage;
    Random random;
    Mixer sounds;

private:
    std::unique_ptr<CredentialStore> credentials_;
    shell::Environment environment_;

public:
    shell::GameRoot root;

private:
    struct Features;
    std::unique_ptr<Features> features_;
};

}  // namespace pomvale::app

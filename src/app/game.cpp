#include "app/game.h"

#include "challenges/challenges.h"
#include "items/items.h"
#include "levels/levels.h"
#include "market/market.h"
#include "marketplace/marketplace.h"
#include "multiplayer/multiplayer.h"
#include "platform/io/credentials.h"
#include "run/classic_run.h"
#include "troll/troll.h"

namespace pomvale::app {

/// The features, each of which fills in its doors in `root.features` when it is made.
struct Game::Features {
    shell::GameRoot& root;
    run::SoloRun soloRun{root};
    levels::Levels userLevels{root};
    challenges::Challenges challenges{root};
    multiplayer::Multiplayer multiplayer{root};
    market::Market market{root};
    marketplace::Marketplace marketplace{root};
    items::Items items{root};
    troll::Troll troll{root};
};

Game::Game(GameSetup setup, Desktop& desktop)
    : scheduler(setup.unixTime),
      stage(scheduler, desktop),
      random(setup.seed),
      sounds(setup.devices ? Mixer::Output::Device : Mixer::Output::Silent),
      credentials_(setup.devices ? systemCredentials() : std::make_unique<MemoryCredentials>()),
      environment_{setup.settings, setup.page, setup.endpoint, setup.dataFolder, random, sounds, *credentials_},
      root(stage.at(""), environment_),
      features_(new Features{root}) {
    scheduler.dispatch([this] { root.start(); });
}

Game::~Game() {
    // An empty event lets go of the nodes that were removed outside one.
    scheduler.dispatch([] {});
    root.closeAll();
}

}  // namespace pomvale::app

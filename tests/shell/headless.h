#pragma once

#include "rules/random.h"
#include "shell/account/player.h"
#include "support/test_backend.h"

namespace pomvale::shell {

/// The account roles of one game, without a stage.
struct Headless {
    explicit Headless(test::TestBackend& backend)
        : backend(backend),
          scheduler(backend.unixTime()),
          player(scheduler, random, backend.endpoint(), [this](const std::string& text) { alerts.push_back(text); }) {
        backend.attach(scope, player.client);
        player.login.busyChanged.connect(scope, [this](bool now) { busy.push_back(now); });
    }

    void logIn(const std::string& name = "ann") {
        player.login.login_holl(name, test::kPassword);
        backend.play(200ms);
    }

    test::TestBackend& backend;
    Scheduler scheduler;
    Random random{1};
    std::vector<std::string> alerts;
    std::vector<bool> busy;
    Player player;
    Scope scope{scheduler};
};

}  // namespace pomvale::shell

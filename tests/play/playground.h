#pragma once

#include <gmock/gmock.h>

#include <list>

#include "drive/driver.h"
#include "support/test_backend.h"

namespace pomvale::test {

/// One player's machine: a whole game and the driver that plays it.
class Seat : public drive::Driver {
public:
    struct Machine {
        explicit Machine(const app::GameSetup& setup) : game(setup, desktop) {}

        RecordingDesktop desktop;
        app::Game game;
    };

    Seat(std::unique_ptr<Machine> machine, drive::Pace pace)
        : Driver(machine->game, std::move(pace)), machine_(std::move(machine)) {}

    RecordingDesktop& desktop() const { return machine_->desktop; }
    /// Fills in the login window, and plays on until the chain has had time to end.
    void logIn(const std::string& name, const std::string& password = kPassword);
    /// The text of the topmost message box, which is then closed. Empty when there is none.
    std::string takeAlert();

private:
    std::unique_ptr<Machine> machine_;
};

/// The fixture of whole-game tests: any number of real games on one real server, all on one virtual clock.
/// `frames` of any seat, or `backend.play`, advances them all.
class Playground : public testing::Test {
protected:
    using Tweak = std::function<void(app::GameSetup&)>;

    /// Starts a game, which shows the login window.
    Seat& start(const Tweak& tweak = {});
    /// Starts a game and logs a seasoned player in to the menu: one with a skin, who has had the welcome set and
    /// the welcome award.
    /// What `backend.set`, `give` and `setCoins` did before is kept.
    Seat& join(const std::string& name, const Tweak& tweak = {});
    /// Ends a game at once, as if its process were killed.
    void kill(Seat& seat);

    TestBackend backend;

private:
    std::list<Seat> seats_;
    std::uint64_t started_ = 0;
};

}  // namespace pomvale::test

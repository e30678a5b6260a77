#pragma once

#include <functional>
#include <memory>

namespace pomvale::shell {
class Wallet;
}

namespace pomvale::multiplayer {

/// The player's stake in one match. Only a bet that the vault has really given up may be refunded or win the pot.
class Wager {
public:
    /// A `bet` of 0 is a match for points.
    explicit Wager(int bet) : bet_(bet) {}

    int bet() const { return bet_; }
    void place(shell::Wallet& wallet);
    bool taken() const { return state_->taken; }
    /// Tells whether the bet was taken: at once, or when the vault has answered, even if the match is over by then.
    void whenSettled(std::function<void(bool taken)> then);

private:
    struct State {
        bool pending = false;
        bool taken = false;
        std::function<void(bool)> waiting;
    };

    int bet_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace pomvale::multiplayer

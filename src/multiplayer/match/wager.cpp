/*
 * Takes the bet from the wallet and passes the outcome to one waiting callback; the wallet's
 * answer shares the state, which therefore outlives the Wager.
 */
#include "multiplayer/match/wager.h"

#include "shell/account/wallet.h"

namespace pomvale::multiplayer {

void Wager::place(shell::Wallet& wallet) {
    state_->pending = true;
    wallet.takeCoins(bet_, "Wager bet", [state = state_](bool taken) {
        state->pending = false;
        state->taken = taken;
        if (state->waiting) state->waiting(taken);
    });
}

void Wager::whenSettled(std::function<void(bool)> then) {
    if (!state_->pending) return then(state_->taken);
    state_->waiting = std::move(then);
}

}  // namespace pomvale::multiplayer

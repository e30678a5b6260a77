#pragma once

#include <string>

#include "net/error.h"
#include "platform/core/signal.h"
#include "shell/account/alert.h"

namespace pomvale {
class Random;
}

namespace pomvale::shell {

class Player;

/// The frames of the login's progress sign.
enum class LoginStep { kIdle = 1, kStarted, kLoggingIn, kLoadingAccount, kVaultLoaded };

/// The chain from a name and a password to the main menu: backend login, account record, vault and item categories,
/// core room. One chain runs at a time. What the player sees of it hangs on the signals.
class Login {
public:
    Login(Scheduler& scheduler, Player& player, Random& random, Alert alert);

    /// The login button.
    void login_holl(const std::string& name, const std::string& password);
    /// Where the `accessToken` start enters the chain.
    void fb_init();
    /// Where the `userToken` start enters it, without the busy indicator.
    void initDatabaseStuff();
    void forgotpassword(const std::string& name);

    /// The page gave the parameter `authkey` without a value, which stops a login by name.
    bool emptyAuthkey = false;

    /// With `kLoadingAccount` the login window has done its job.
    Signal<LoginStep> stepReached;
    /// The busy indicator comes and goes.
    Signal<bool> busyChanged;
    /// Time to show the main menu.
    Signal<> finished;

private:
    void connected_backend(const std::string& userId);
    void accountInit();
    void loadItemCats();
    void vaultLoaded();
    void allDone();
    /// Ends the chain with a message, so that the player can try again.
    void fail(const std::string& message);
    net::OnError failWithMessage();
    void setBusy(bool busy);

    Scope scope_;
    Player& player_;
    Random& random_;
    Alert alert_;
    std::string password_;
    bool begun_ = false;
    bool busy_ = false;
};

}  // namespace pomvale::shell

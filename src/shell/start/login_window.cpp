/*
 * Connects the login form's controls to the shared login in `root_` and to the store of remembered
 * logins. Stored values come in through a callback; typed values go out through `loginc`, first to
 * the login and then to the store.
 */
#include "shell/start/login_window.h"

#include "shell/game_root.h"

namespace pomvale::shell {

login_holl_server::login_holl_server(Place place, GameRoot& root)
    : Window(std::move(place), {.title = "Welcome!", .size = {250, 264}, .closeName = ""}),
      root_(root),
      remembered_(root.environment.dataFolder, root.environment.credentials) {
    login.onPress([this] { loginc(); });
    // Enter leads from the name to the password and logs in only from there, so the form can be
    // used without the pointer.
    username.onEnter([this] { password.focus(); });
    password.onEnter([this] { loginc(); });
    forgotpass.onPress([this] { root_.login.forgotpassword(username.text()); });
    discord.linkTo(root.settings.communityChat, Gesture::Press);

    remembered_.recall(*this, [this](const std::string& name, const std::string& secret) {
        // The answer may come after the player has begun to type.
        if (!username.text().empty() || !password.text().empty()) return;
        username.setText(name);
        password.setText(secret);
    });
}

void login_holl_server::loginc() {
    root_.login.login_holl(username.text(), password.text());
    remembered_.remember(username.text(), password.text());
}

}  // namespace pomvale::shell

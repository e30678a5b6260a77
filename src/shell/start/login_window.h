/*
 * Lays out the login form as a column 220 wide, and holds the root and the remembered login that
 * it works with. The button and the Enter key share `loginc`, which reads both fields at the
 * moment of the call.
 */
#pragma once

#include "shell/account/remembered_login.h"
#include "ui/input.h"
#include "ui/window.h"

namespace pomvale::shell {

class GameRoot;

/// Takes a name and a password, and remembers them on this device.
class login_holl_server : public ui::Window {
public:
    login_holl_server(Place place, GameRoot& root);

    Text username_label{at("username_label", -108, -72), theme::kCaption.left(), "Name"};
    ui::Input username{at("username", 0, -49), {.size = {220, 28}}, {.maxCharacters = 64}};
    Text password_label{at("password_label", -108, -23), theme::kCaption.left(), "Password"};
    ui::Input password{at("password", 0, 0), {.size = {220, 28}}, {.maxCharacters = 128, .masked = true}};
    ui::Button login{at("login", 0, 42), "Log in", {.size = {220, 38}}};
    Text hint{at("hint", 0, 78),
              theme::kCaption,
              "New here? Choose a name and a password: your first login makes the account.",
              {.width = 220, .wrap = true}};
    // The two lower buttons share the column's width: 120 and 94, with a gap of 6 between them,
    // make 220.
    ui::Button forgotpass{at("forgotpass", -50, 109), "Forgot password", {.size = {120, 24}, .color = theme::kPaper}};
    ui::Button discord{at("discord", 63, 109), "Community", {.size = {94, 24}, .color = theme::kPaper}};

private:
    void loginc();

    // Held by reference, so the root must outlive this window.
    GameRoot& root_;
    RememberedLogin remembered_;
};

}  // namespace pomvale::shell

#pragma once

#include "platform/display/clip.h"
#include "shell/account/account_record.h"
#include "ui/panel.h"

namespace pomvale::shell {

/// Greets the player by name: pops up, stays a while, sinks away, and removes itself.
class GreetingPopup : public Clip {
public:
    GreetingPopup(Place place, const AccountRecord& account, Art icon, Point offset)
        : Clip(std::move(place), kLastFrame),
          login_not_content_mc(at("login_not_content_mc", offset), {264, 40}),
          icon_(login_not_content_mc.at("", -104, 0), std::move(icon), {30, 30}) {
        pointerEnabled = false;
        txt.setText((account.first_join ? "Welcome, " : "Welcome back, ") + account.fbname + "!");

        Node& card = login_not_content_mc;
        card.setScale(0);
        card.tween({{card.scaleX, 1}, {card.scaleY, 1}}, 500ms, {.ease = easeOutBack});
        atFrame(kLeavingFrame, [&card] {
            card.tween({{card.y, card.y + kSinkDepth}, {card.alpha, 0}}, 400ms, {.ease = easeInQuart});
        });
        atFrame(kLastFrame, [this] { remove(); });
        play();
    }

    /// Sinks now, if it has not begun to.
    void sink() {
        if (currentFrame() < kLeavingFrame) gotoAndPlay(kLeavingFrame);
    }

private:
    static constexpr int kLeavingFrame = 108;
    static constexpr int kLastFrame = 127;
    static constexpr double kSinkDepth = 20;

    ui::Panel login_not_content_mc;
    Picture icon_;
    Text txt{login_not_content_mc.at("txt", 20, 0), theme::kHeading, "", {.width = 204}};
};

/// The greeting at the first menu start. Its card floats over the figure, clear of the buttons and the stats card.
class login_popup : public GreetingPopup {
public:
    login_popup(Place place, const AccountRecord& account)
        : GreetingPopup(std::move(place), account, "menu/run"_art, {-146, -301}) {}
};

/// The festive greeting, for a screen to place during an event.
class event_popup : public GreetingPopup {
public:
    event_popup(Place place, const AccountRecord& account)
        : GreetingPopup(std::move(place), account, "menu/events"_art, {}) {}
};

}  // namespace pomvale::shell

#pragma once

#include "figure/figure.h"
#include "platform/audio/mixer.h"
#include "platform/display/clip.h"
#include "shell/common/logo.h"
#include "shell/common/orchard.h"
#include "shell/screen.h"
#include "shell/start/login_window.h"

namespace pomvale::shell {

/// Frame 1: loads, and then lets the player in as a guest, by a page token or through the login window.
class StartScreen : public Screen {
public:
    using Screen::Screen;

    void enter() override;

private:
    /// Says how far the login has come.
    class LoginStatus : public Clip {
    public:
        explicit LoginStatus(Place place);

    private:
        void showFrame(int frame) override;

        Text txt{at("txt"), theme::kLabel};
    };

    /// Silences all sound. Frame 1 is on, frame 2 muted.
    class MuteButton : public ui::IconButton {
    public:
        MuteButton(Place place, Mixer& sounds);
        int currentFrame() const override { return sound_muted ? 2 : 1; }

    private:
        void setMuted(bool muted);

        Mixer& sounds_;
        bool sound_muted = false;
    };

    static Mixer& soundsOf(GameRoot& root);
    void PL_COMPLETE();

    Orchard orchard{at("")};
    figure::Figure mascot{at("mascot", 160, 262)};
    Logo logo{at("logo", 300, 52)};
    login_holl_server login_panel{at("login_panel", 430, 236), root};
    LoginStatus status_mc{at("status_mc", 300, 424)};
    Shape loadbar{at("loadbar", 0, 446), Drawing().rect({0, 0, 600, 4}, {.fill = theme::kAction})};
    ui::Button wat_new_neb{at("wat_new_neb", 66, 426), "What's new", {.size = {108, 28}, .color = theme::kSecond}};
    MuteButton mute_btn{at("mute_btn", 568, 28), soundsOf(root)};
};

}  // namespace pomvale::shell

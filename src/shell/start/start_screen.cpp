/*
 * Runs the start screen: it sets the scene, follows the steps of the login, and picks the way in
 * from the page's parameters. `enter` connects the login's signal first and leaves `PL_COMPLETE`
 * for after the current event, so a login that starts there finds its listener in place.
 */
#include "shell/start/start_screen.h"

#include <array>

#include "shell/game_root.h"
#include "shell/start/new_features_window.h"
#include "shell/start/page_token.h"

namespace pomvale::shell {
namespace {

constexpr double kGlobalVolume = 0.5;
constexpr std::array kLoginSteps = {"", "Connecting...", "Logging in...", "Loading your account...", "Ready to run!"};

}  // namespace

StartScreen::LoginStatus::LoginStatus(Place place) : Clip(std::move(place), kLoginSteps.size()) {}

// Frames count from 1 and the array from 0: frame 1 is blank and frame 5 says "Ready to run!". A
// frame outside 1 to 5 makes `at` throw.
void StartScreen::LoginStatus::showFrame(int frame) {
    txt.setText(kLoginSteps.at(frame - 1));
}

StartScreen::MuteButton::MuteButton(Place place, Mixer& sounds) : IconButton(std::move(place), {}), sounds_(sounds) {
    // Gives the button its first icon and caption, and also sets the global volume to 0.5 whenever
    // this button is built.
    setMuted(false);
    onPress([this] { setMuted(!sound_muted); });
}

void StartScreen::MuteButton::setMuted(bool muted) {
    sound_muted = muted;
    sounds_.setGlobalVolume(muted ? 0 : kGlobalVolume);
    setIcon(muted ? "ui/sound_off"_art : "ui/sound_on"_art);
    setCaption(muted ? "Muted" : "Sound");
}

// Defined here, where the root's header is included, so that the initializer of `mute_btn` needs
// only the declaration.
Mixer& StartScreen::soundsOf(GameRoot& root) {
    return root.sounds;
}

void StartScreen::enter() {
    // Caught in mid-stride and left there: a screen on which nothing moves costs nothing.
    mascot.setOutfit({.hat = "cap", .shoes = "runnershoes"}, root.random);
    mascot.show(figure::Pose::Run, 6);
    mascot.setScale(1.45);

    wat_new_neb.onClick([this] { root.add<new_lel>("new_lel", kStageCentre); });
    root.login.stepReached.connect(*this, [this](LoginStep step) {
        // The step's number serves as the frame number, so `LoginStep` and `kLoginSteps` must keep
        // the same order.
        status_mc.gotoAndStop(static_cast<int>(step));
        login_panel.visible = step < LoginStep::kLoadingAccount;
    });
    // All content is built into the program, so loading is complete as soon as the game runs.
    loadbar.scaleX = 0;
    afterEvent([this] { PL_COMPLETE(); });
}

void StartScreen::PL_COMPLETE() {
    loadbar.scaleX = 1;
    loadbar.tween({{loadbar.alpha, 0}}, 600ms, {.ease = linear});
    // The first parameter present wins: a guest goes to the menu even if a token is there too.
    // With none of the three, the login window stays as the way in.
    if (root.page.present("guest")) {
        root.showMenu();
    } else if (root.page.present("accessToken")) {
        const auto shift = static_cast<std::int32_t>(getTokenStamp(root.page));
        root.access_token = decodeToken(root.page.text("accessToken"), shift, root.settings.tchars);
        root.login.fb_init();
    } else if (root.page.present("userToken")) {
        root.login.initDatabaseStuff();
    }
}

}  // namespace pomvale::shell

/*
 * Ties the stage, the login and the account to what is shown, and swaps the screens. A swap runs
 * `leaveScreen`, then the new screen's constructor, then `enterScreen`, so that constructor
 * already sees the new `frame()` but no current screen. Windows and message boxes are added beside
 * the screen and are not touched by a swap.
 */
#include "shell/game_root.h"

#include "shell/common/alert_box.h"
#include "shell/common/busy_indicator.h"
#include "shell/common/dev_console.h"
#include "shell/common/quality_menu.h"
#include "shell/menu/main_menu.h"
#include "shell/start/start_screen.h"
#include "shell/windows/end_screen.h"

namespace pomvale::shell {
namespace {

constexpr Stage::Perspective kPerspective{.fieldOfView = 55, .centre = {225, 168.75}};
constexpr Millis kSettingsStoreDelay = 500ms;

}  // namespace

GameRoot::GameRoot(Place place, const Environment& environment)
    : Node(std::move(place)),
      Player(scheduler(), environment.random, environment.endpoint, [this](const std::string& text) { alert(text); }),
      environment(environment) {
    stage().perspective = kPerspective;
    stage().buttonPressed.connect(*this, [this] { sounds.play("ui_click"_sound); });
    stage().menuAsked.connect(*this, [this](Point where) { add<QualityMenu>("context_menu", {}, where); });
    // Other keys leave the flag as it is, in both handlers.
    stage().keyDown.connect(*this, [this](const KeyEvent& event) { ctrl_pressed |= event.key == Key::Control; });
    stage().keyUp.connect(*this, [this](const KeyEvent& event) { ctrl_pressed &= event.key != Key::Control; });

    progress.donations = parseNumber(page.text("donations")).value_or(0);
    progress.girl = page.present("girl");

    login.emptyAuthkey = page.find("authkey") == "";
    login.busyChanged.connect(*this, [this](bool busy) { busy ? loading_show() : loading_remove(); });
    login.finished.connect(*this, &GameRoot::showMenu);
    account.banned.connect(*this, [this] { showEnd(Frame::kBanned); });
    core.outdated.connect(*this, [this] {
        stage().desktop().quit();
        showEnd(Frame::kStop);
    });
}

// The screens and windows hold a reference to this root. Left to the `Node` base, they would be
// destroyed only after members such as `music` and `social` were gone.
GameRoot::~GameRoot() {
    closeAll();
}

void GameRoot::start() {
    notices_.start();
    add<DevConsole>("dev_console", {});
    // `so` is empty until this fires, so code that runs earlier has to check it.
    after(kSettingsStoreDelay, [this] { so.emplace(environment.dataFolder, "pomvale_cookie"); });
    show<StartScreen>(Frame::kStart);
}

void GameRoot::showMenu() {
    show<MainMenu>(Frame::kMenu);
}

void GameRoot::showEnd(Frame frame) {
    show<EndScreen>(frame, frame);
}

void GameRoot::leaveScreen(Frame next) {
    // `screen_` is emptied before `leave()` runs, while `frame_` still names the old frame.
    if (const Ref<Screen> old = std::exchange(screen_, {})) {
        old->leave();
        old.remove();
    }
    frame_ = next;
}

void GameRoot::enterScreen(Screen& screen) {
    // Depth 0 puts the screen beneath the windows that are already open.
    screen.setDepth(0);
    screen_ = screen;
    screen.enter();
}

void GameRoot::alert(const std::string& text) {
    add<alert_mc>("alert_mc", kStageCentre, text);
}

void GameRoot::loading_show() {
    // Calls are not counted: one `loading_remove` ends the indicator, however often it was asked
    // for.
    if (!the_loading) the_loading = add<loading_shit>("the_loading", kStageCentre);
}

}  // namespace pomvale::shell

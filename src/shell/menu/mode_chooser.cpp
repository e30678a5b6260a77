/*
 * Ties each mode card to a door from the feature table; a release hides the window first and then
 * runs the door.
 */
#include "shell/menu/mode_chooser.h"

#include "shell/features.h"

namespace pomvale::shell {
namespace {

/// The press that opens the chooser must not choose a mode with its release.
constexpr Millis kDeafTime = 200ms;

}  // namespace

sp_select_477::sp_select_477(Place place, const Features& features)
    : Window(std::move(place), {.title = "Singleplayer", .size = {420, 228}, .closeName = "close_btn", .cover = true}) {
    visible = false;
    close.onClick([this] { visible = false; });
    offer(classic_btn, features.run.startSoloRun);
    offer(editor_btn, features.levels.openLevelEditor);
    // The test keeps a missing door null: a lambda wrapped round it would count as present and
    // enable the card. The lambda holds `features` by reference, so the table must outlive the
    // window.
    offer(browser_btn,
          features.levels.openLevelBrowser ? Action([&features] { features.levels.openLevelBrowser({}); }) : nullptr);
}

void sp_select_477::open() {
    visible = true;
    toFront();
    pointerEnabled = false;
    after(kDeafTime, [this] { pointerEnabled = true; });
}

void sp_select_477::offer(ChoiceCard& card, Action door) {
    card.setEnabled(door != nullptr);
    card.onRelease([this, door = std::move(door)] {
        visible = false;
        door();
    });
}

}  // namespace pomvale::shell

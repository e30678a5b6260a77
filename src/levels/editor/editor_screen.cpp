/*
 * Switches one screen between editing and test runs. Choosing the test tool rewinds the run,
 * starts a fresh log and begins the countdown. A win hands that log to the draft and, after a
 * pause, exitLevelTest brings editing back; showstats and a level change during a test lead there
 * too.
 */
#include "levels/editor/editor_screen.h"

#include "levels/level_layout.h"
#include "run/run_setup.h"
#include "shell/game_root.h"

namespace pomvale::levels {
namespace {

constexpr Millis kCelebration = 2000ms;

}  // namespace

EditorScreen::EditorScreen(Place place, shell::GameRoot& root)
    : RunScreen(std::move(place), root, run::levelSetup(root), root.random.bits()), draft(body, root.sounds) {
    back_btn.onClick([&root] { root.showMenu(); });
    editoroptions.chosen.connect(*this, &EditorScreen::selectEditorOption);
    // A slow load can land in the middle of a test, which then proves nothing.
    draft.changed.connect(*this, [this] {
        // The tool bar is hidden while a test is on, so its visibility tells the two modes apart.
        if (!editoroptions.visible) exitLevelTest();
    });
    setEditing(true);
}

void EditorScreen::selectEditorOption(Tool tool) {
    root.sounds.play("softclick"_sound);
    worksheet_.setTool(tool == Tool::Test ? Tool::None : tool);
    if (tool == Tool::Test) testLevel();
}

void EditorScreen::testLevel() {
    setEditing(false);
    body.apply([](sim::Run& run) {
        backToStart(run);
        run.log.restart(run.now);
        run.log.mp_logging = true;
    });
    startCountdown();
}

void EditorScreen::winLevel() {
    body.apply([this](sim::Run& run) {
        // The log moves to the draft, and the run is left with an empty one.
        draft.valid_replay = std::exchange(run.log.mp_log, {});
        run.log.mp_logging = false;
    });
    editoroptions.offerPublishing();
    celebration_ = after(kCelebration, [this] { exitLevelTest(); });
}

void EditorScreen::exitLevelTest() {
    // The exit can come before the pause is over; a timer left running could then end the next
    // test early.
    celebration_.cancel();
    start_mc.stop();
    editoroptions.testEnded();
    setEditing(true);
    body.apply([](sim::Run& run) {
        run.log.mp_logging = false;
        run.standing = true;
        backToStart(run);
    });
    root.sounds.play("respawnsound"_sound);
}

void EditorScreen::setEditing(bool editing) {
    worksheet_.visible = back_btn.visible = editoroptions.visible = editing;
    body.steerable = start_mc.visible = hud_.score_txt.visible = !editing;
}

}  // namespace pomvale::levels
